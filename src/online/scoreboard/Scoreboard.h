#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Component.h"

namespace Thalor::Framework {

/// The client of a web score board; a game derives from it to name its service. One request runs at a time, and others
/// are dropped meanwhile. The replies are the listener's to interpret. Events are raised from Update.
class Scoreboard : public Component {
public:
    struct Field {
        std::string Name;
        std::string Value;
        bool Hash = false;  ///< The value is protected by the form's hash.
    };

    int ItemCount = 10;  ///< How many entries a list has.

    // The completions are raised after an error too, and GetError comes before them for both kinds of request.
    Event<Scoreboard&> PostCompleted;
    Event<Scoreboard&> GetCompleted;
    Event<Scoreboard&> GetError;

    void Post(std::span<const Field> fields);
    void Get(std::string_view id);

    const std::string& PostResult() const { return m_PostResult; }
    const std::string& GetResult() const { return m_GetResult; }
    /// The transport's error of the last request; empty when there was none.
    const std::string& Error() const { return m_Error; }
    bool IsBusy() const { return m_IsBusy; }

protected:
    void Update() override;

    /// The secret that salts the hash.
    virtual std::string Security() const = 0;
    virtual std::string PostUrl() const = 0;
    virtual std::string GetUrl() const = 0;

    virtual void OnPostCompleted() { PostCompleted.Raise(*this); }
    virtual void OnGetCompleted() { GetCompleted.Raise(*this); }
    virtual void OnGetError() { GetError.Raise(*this); }

private:
    Coroutine Exchange(std::string url, HttpForm form, std::string& result, bool& callCompleted);

    std::string m_PostResult;
    std::string m_GetResult;
    std::string m_Error;
    bool m_IsBusy = false;
    bool m_CallGetError = false;
    bool m_CallPostCompleted = false;
    bool m_CallGetCompleted = false;
};

}  // namespace Thalor::Framework
