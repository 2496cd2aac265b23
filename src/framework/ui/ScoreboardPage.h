#pragma once

#include "framework/ui/IScoreboard.h"
#include "framework/ui/MenuPage.h"

namespace Thalor::Framework::UI {

/// A menu page over a web score board. It fetches the list when it is first shown, shows its loading indicator and
/// disables itself while the list is on its way, posts the player's score and fetches the list again afterwards. A
/// concrete page names the board, supplies the fields to post, and draws the list and the errors.
class ScoreboardPage : public MenuPage {
public:
    bool GetOnFirstShow = true;
    bool GetAfterPost = true;           ///< Fetch the list again after a post that succeeded.
    Ref<IScoreboard> Scoreboard;        ///< Required.
    Ref<SceneObject> LoadingIndicator;  ///< Required; active while a list request runs.

    /// The first show subscribes to the board, for the page's lifetime, and fetches the list unless told not to.
    void Show(bool wasInStack) override;

    /// Posts the fields of GetPostFields; with none, it only enables the page. The page is not disabled meanwhile.
    virtual void Submit();
    /// Asks for the list, disables the page and shows the indicator; does nothing while the board is busy.
    virtual void Get();

protected:
    /// A list that has arrived is drawn here, in the first step in which the page is active.
    void Update() override;

    /// False while a list request runs.
    virtual void EnablePage(bool enable) = 0;
    /// Draws the list; `data` is the board's reply, never empty.
    virtual void UpdateList(const std::string& data) = 0;
    /// The board whose list is asked for.
    virtual std::string Id() const = 0;
    /// The fields to post; none when there is nothing to post.
    virtual std::optional<std::vector<IScoreboard::Field>> GetPostFields() = 0;
    /// The list stays as it was drawn before.
    virtual void ShowError(const std::string& error) = 0;

private:
    void Scoreboard_GetCompleted();
    void Scoreboard_PostCompleted();
    void SetIndicator(bool active);

    bool m_FirstTime = false;
    bool m_ReloadTable = false;
};

}  // namespace Thalor::Framework::UI
