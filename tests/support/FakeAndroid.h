/*
 * Stands in for the Android bridge and records the calls made through it. The objects it hands out
 * are Recorders that refer back to the one FakeAndroid, so calls on any of them land in the same
 * Calls list, in order.
 */
#pragma once

#include "engine/services/NativeBridge.h"
#include "engine/services/Services.h"

#include <fmt/format.h>

namespace Thalor {

/// An Android side that writes down what it is asked, as "method argument argument".
class FakeAndroid final : public NativeBridge {
public:
    std::vector<std::string> Calls;
    std::vector<std::string> InstalledPackages;

    /// Makes this run one on Android.
    static FakeAndroid& Install()
    {
        Services::Get().Android = std::make_unique<FakeAndroid>();
        return static_cast<FakeAndroid&>(*Services::Get().Android);
    }

    std::shared_ptr<NativeObject> Create(std::string_view) override
    {
        Calls.push_back("new");
        return PlayerClass();
    }
    std::shared_ptr<NativeObject> PlayerClass() override { return std::make_shared<Recorder>(*this); }

private:
    // Holds a plain reference to its owner, so it must not be used after the FakeAndroid is
    // destroyed.
    struct Recorder final : NativeObject {
        explicit Recorder(FakeAndroid& owner) : Owner(owner) {}

        NativeValue Field(std::string_view) override { return Owner.PlayerClass(); }
        NativeValue Call(std::string_view method, const NativeArguments& arguments) override
        {
            // The entry is made first and then lengthened in place: a call of "open" with "a" and
            // "b" ends as "open a b".
            std::string& call = Owner.Calls.emplace_back(method);
            for (const NativeValue& argument : arguments)
                call += " " + std::visit([](const auto& value) { return Describe(value); }, argument);

            // The first argument must be a string; std::get throws on another type.
            if (method == "PackageExists")
                return std::ranges::count(Owner.InstalledPackages, std::get<std::string>(arguments[0])) > 0;
            if (method == "getSystemService")
                return Owner.PlayerClass();
            return std::string("native.answer");
        }

        static std::string Describe(const auto& value)
        {
            if constexpr (fmt::is_formattable<decltype(value)>::value)
                return fmt::to_string(value);
            else
                return "?";
        }

        FakeAndroid& Owner;
    };
};

}  // namespace Thalor
