/*
 * Shows the news list, the house ad and the video banner offscreen in English and in Persian,
 * saves a picture of each and checks that their texts fit. For each language the test serves the
 * same words to the three feeds, relaunches, fetches and then opens one view after another.
 */
#include "engine/platform/Screen.h"
#include "game/ads/Feeds.h"

namespace Thalor::Game {
namespace {

class FeedsPictureTest : public FeedsTest {
protected:
    FeedsPictureTest() : FeedsTest(Display::Offscreen) { Screen::SuspendDrawing(true); }

    void Photograph(std::string_view name, Kit::Node view)
    {
        // Lets the view run for half a second before the picture is taken and the texts are
        // measured.
        RunSeconds(0.5);
        Snapshot().SavePng(PicturePath(fmt::format("{}{}", name, NameOf(Localization::SelectedLanguage()))));
        for (const UiText* text : view->GetAllInChildren<UiText>())
            EXPECT_TRUE(text->Layout().Fits()) << name << ": " << text->Text;
    }
};

TEST_F(FeedsPictureTest, TheViewsHoldTheirTextsInBothLanguages)
{
    struct Words {
        Language Tongue;
        std::string Title;
        std::string Text;
    };
    const Words samples[]{
        {Language::English, "Caravan of the Dunes",
         "Lead a caravan over 40 stages of open desert, trade at every oasis and outrun the storm. Version 2.1 is out "
         "now."},
        {Language::Persian, "کاروان کویر",
         "کاروانی را در ۴۰ مرحله از دل کویر بگذرانید، در هر واحه داد و ستد کنید و از طوفان پیشی بگیرید. "
         "نسخه‌ی "
         "2.1 "
         "منتشر شد."},
    };
    Server.Serve("/picture", SunsetPng(640, 360));
    for (const auto& [language, title, text] : samples) {
        const std::string words = Val("Language", int(language)) + Tag("Title", title) + Tag("Text", text);
        ServeApps({App("Racer", 0, List("Descriptions", {Description(words + Tag("Description", text))}))}, {"Racer"});
        // One notice is marked as read and two are not, so the list shows both states.
        ServeNotices({Notice(1, words + Val("Read", true)), Notice(2, words), Notice(3, words)});
        ServeVideos({Video(7, words)});
        // Set before the launch, so that launch and fetch both run in this language.
        Localization::SetSelectedLanguage(language);
        Relaunch();
        Screen::SuspendDrawing(true);
        FetchFeeds();
        CacheVideo();

        const TestMenu menu = OpenMenu();
        menu.Button->Click();
        Photograph("News", *menu.News);
        // In Persian alone the list starts away from the left edge.
        EXPECT_EQ(menu.News->ListView->AnchorMin().x > 0, language == Language::Persian);
        menu.Ad->Menu->ShowPage(*menu.Ad);
        Photograph("HouseAd", *menu.Ad);
        Own().ShowVideo();
        Photograph("VideoBanner", *Own().BannerView);
        // The banner must be gone before the next language begins.
        Press(*Own().BannerView, "icon_close");
        EXPECT_FALSE(IsBannerUp());
    }
}

}  // namespace
}  // namespace Thalor::Game
