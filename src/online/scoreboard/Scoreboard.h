#pragma once

#include "engine/net/Http.h"
#include "framework/ui/IScoreboard.h"

namespace Thalor::Framework {

/// The client of a web score board; a game derives from it to name its service. One request runs at a time, and others
/// are dropped meanwhile. The replies are the listener's to interpret. Events are raised from Update.
class Scoreboard : public UI::IScoreboard {
public:
    int ItemCount = 10;  ///< How many entries a list has.

    // The completions are raised after an error too, and GetError comes before them for both kinds of request.
    Event<Scoreboard&> GetError;

    void Post(std::span<const Field> fields) override;
    void Get(std::string_view id) override;

    const std::string& PostResult() const override { return m_PostResult; }
    const std::string& GetResult() const override { return m_GetResult; }
    /// The transport's error of the last request; empty when there was none.
    const std::string& Error() const override { return m_Error; }
    bool IsBusy() const override { return m_IsBusy; }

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
