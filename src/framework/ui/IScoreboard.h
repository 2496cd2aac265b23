#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::UI {

/// A web score board as the menu pages see it. The clients of the real services derive from it in the online layer,
/// and a page is handed one on its scene object. One request runs at a time; the completions are raised in the board's
/// per-frame step after the request has ended, after an error too.
class IScoreboard : public Component {
public:
    /// One field of a posted form.
    struct Field {
        std::string Name;
        std::string Value;
        bool Hash = false;  ///< The value is protected by the form's hash.
    };

    Event<IScoreboard&> PostCompleted;
    Event<IScoreboard&> GetCompleted;

    /// Asks for the list of the board `id`, unless a request is running.
    virtual void Get(std::string_view id) = 0;
    /// Sends a score, unless a request is running.
    virtual void Post(std::span<const Field> fields) = 0;

    virtual bool IsBusy() const = 0;
    /// The error of the last request; empty when there was none.
    virtual const std::string& Error() const = 0;
    /// The reply text of the last list request.
    virtual const std::string& GetResult() const = 0;
    /// The reply text of the last post.
    virtual const std::string& PostResult() const = 0;
};

}  // namespace Thalor::Framework::UI
