/*
 * Forwards each operation by name to a native plug-in object that is made on first use. Calls
 * without a result go through Tell, which drops them when there is no plug-in. Questions go
 * through Ask, which then returns the fallback that its caller gave. Links take OpenLink, which
 * logs a message instead of dropping the call in silence.
 */
#include "plugins/AndroidUtil.h"

#include "engine/core/Log.h"
#include "engine/core/RunWide.h"
#include "engine/platform/Application.h"
#include "engine/services/NativeBridge.h"
#include "engine/services/Services.h"

namespace Thalor::Plugins::AndroidUtil {
namespace {

constexpr std::string_view PluginClass = "com.thalor.plugins.AndroidUtil";

RunWide<std::shared_ptr<NativeObject>> s_AndroidUtilInterface;

/// Null off Android.
NativeObject* Plugin()
{
    Init();
    return s_AndroidUtilInterface->get();
}

void Tell(std::string_view method, const NativeArguments& arguments)
{
    if (NativeObject* plugin = Plugin())
        plugin->Call(method, arguments);
}

// T is deduced from the fallback and also picks the type read from the result, so the fallback
// must have the exact type that the method returns. Hence the std::string around Version().
template <class T>
T Ask(std::string_view method, const NativeArguments& arguments, T offAndroid)
{
    NativeObject* plugin = Plugin();
    return plugin ? std::get<T>(plugin->Call(method, arguments)) : offAndroid;
}

void OpenLink(std::string_view method, const std::string& url)
{
    if (Plugin())
        Tell(method, {url});
    else
        Log::Info("The review page can only be opened on a real Android device.");
}

}  // namespace

void Init()
{
    NativeBridge* android = Services::Get().Android.get();
    // Without a bridge nothing is stored, so a later call tries again. Once the object exists,
    // further calls leave it alone.
    if (android && !*s_AndroidUtilInterface)
        s_AndroidUtilInterface = android->Create(PluginClass);
}

void OpenAndroidRatePage(const std::string& rateUrl)
{
    OpenLink("OpenRatePage", rateUrl);
}

void OpenAndroidRatePageEdit(const std::string& rateUrl)
{
    OpenLink("OpenRatePageEdit", rateUrl);
}

std::string GetApplicationName()
{
    return Ask("GetAppName", {}, Application::Options().Title);
}

std::string GetApplicationVersion()
{
    return Ask("GetAppVersion", {}, std::string(Application::Version()));
}

std::string GetPackageName()
{
    return Ask("GetPackageName", {}, Application::Options().Identifier);
}

void AddImageToGallery(const std::string& path)
{
    Tell("AddImageToGallery", {path});
}

void AddVideoToGallery(const std::string& path, const std::string& mime)
{
    Tell("AddVideoToGallery", {path, mime});
}

bool PackageExists(const std::string& packageName)
{
    return Ask("PackageExists", {packageName}, false);
}

bool PackageExists(std::span<const std::string> packageNames)
{
    Init();
    // Stops at the first package found; an empty list gives false.
    return std::ranges::any_of(packageNames, [](const std::string& name) { return PackageExists(name); });
}

std::string GetAppVersionName(const std::string& packageName)
{
    // Off Android the answer is the running app's own version, whichever package is asked about.
    return Ask("GetAppVersionName", {packageName}, std::string(Application::Version()));
}

int32_t GetAppVersionCode(const std::string& packageName)
{
    return Ask("GetAppVersionCode", {packageName}, NoVersionCode);
}

}  // namespace Thalor::Plugins::AndroidUtil
