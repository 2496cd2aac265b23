/*
 * Draws Persian sentences, many mixed with Latin words, numbers, signs and emoji, and checks that
 * each one has visible text at its right edge. A table gives the shaped texts and the room each
 * needs. The test turns every entry into a label, runs the frames, reads the screen into a bitmap,
 * and scans it at the rectangles noted while the labels were placed. The saved picture shows what
 * this scan cannot judge, such as the shapes and order of the letters.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/core/Strings.h"
#include "engine/render/Graphics.h"
#include "framework/core/math/MathHelper.h"
#include "framework/core/text/Persian.h"
#include "support/EngineTest.h"

namespace Thalor::Framework {
namespace {

class PersianPictureTest : public EngineTest {
protected:
    PersianPictureTest() : EngineTest(Display::Offscreen) {}
};

bool HasInk(const Bitmap& picture, const Rect& fromTopLeft)
{
    // The rectangle counts down from the top while the bitmap's rows count up from the bottom,
    // hence the subtraction. One row of pixels through the middle is scanned, so the rectangle
    // should cover a single line of text and lie inside the picture.
    const int y = picture.Height() - int(fromTopLeft.Center().y);
    for (int x = int(fromTopLeft.X); x < int(fromTopLeft.XMax()); ++x)
        if (picture.Pixel(x, y).R > 0.5f)
            return true;
    return false;
}

TEST_F(PersianPictureTest, SentencesAreDrawnAgainstTheRightEdge)
{
    using Text::Persian::Shape;
    struct Row {
        std::string Text;
        float Width = 1240;
        int Lines = 1;
        bool Beside = false;  ///< In the room left of the last row that is not, below those beside it.
    };
    // The first sentence is shaped with its placeholders still in it and filled afterwards, so the
    // word put in has to be shaped on its own.
    const Row sentences[] = {
        {Strings::Format(Shape("آیا می‌خواهید {0} را با {1} سکه بخرید?"), Shape("منجنیق"),
                         2500)},
        {Shape("موج 12 تمام شد! سرعت: 1.5 برابر (20% بیشتر).")},
        {Shape("لطفاً وارد Google Play شوید، «لشکر» بالا می‌آید.")},
        {Shape("یک <b>دو سه</b> چهار؛ ساعت 12:30"), 440},
        // A keycap, with and without its selector, stays one picture among Persian words.
        {Shape("موج 1\uFE0F\u20E3 تا 3\u20E3 با #\uFE0F\u20E3 جایزه \U0001F1EE\U0001F1F7 و "
               "\U0001F469\U0001F3FB\u200D\U0001F680 آمد"),
         760, 1, true},
        {Text::Persian::Convert("j,lhk 456"), 300},
        // Signs of mathematics.
        {Shape("\u2211 \u221A \u221E \u2248 \u2264 \u2265 \u2202 \u222B \u2208 \u2212 \u21D2 \u21C4 \u2260 و "
               "تخفیف \u22125% شد"),
         900, 1, true},
        {Shape("مُحَمَّد و بچّه در خانۀ ما، ه\u200Dا، بلإ و لإ، لَا، مدرسة و ڤیدیو")},
        {Shape("اول دروازه را نگه دارید، سپس سلاح را تعمیر کنید.", 26), 1240, 2},
        // What a feed sends: Latin names, numbers and signs among Persian words.
        {Shape("از Google Play, App Store دانلود کن؛ کلید Ctrl+S را بزن؛ تیم Rock - Paper برد")},
        {Shape("بازی Call of Duty: Modern Warfare، نسخهٔ v1.2 (beta) و Error #404 ‹نو›")},
        {Shape("سرعت 120 km/h است و تعداد 3 Gold Coin گرفتی"), 560, 2},
        // A social feed's titles: signs, arrows and emoji, with and without a selector, joined, toned and in flags.
        {"\u2764 New \u2B50 levels \u2705 \u2192 \u2605\u2605 \U0001F44D\U0001F3FD "
         "\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1EE\U0001F1F7",
         640, 1, true},
        {Shape("\u2764\uFE0F مرحله‌های تازه \u2B50 رسید \u2705 \u2190 \U0001F44B\U0001F3FD "
               "\U0001F468\u200D\U0001F469\u200D\U0001F467"),
         640, 1, true},
    };

    SceneObject& canvas = Spawn<Canvas>().GetObject();
    // On black, a pixel with a red value above one half can come from the text alone.
    canvas.AddChild("Back").Add<UiImage>().Color = Color::Black;
    std::vector<Rect> rows;
    constexpr float Margin = 20;
    float top = 10;
    float besideTop = top;
    float besideRight = Margin;
    for (const Row& sentence : sentences) {
        auto& label = canvas.AddChild("Sentence").Add<UiText>();
        label.Text = sentence.Text;
        label.FontSize = 34;
        label.Alignment = TextAnchor::UpperRight;
        const float height = 50.0f * float(sentence.Lines);
        RectTransform& place = RectTransform::Of(label.GetObject());
        if (sentence.Beside) {
            // After a row 440 wide, besideRight is 20 + 440 + 20 = 480, so this label ends 480
            // pixels from the right edge of the screen. Further ones stack below it in besideTop
            // and leave top as it is, so they must fit beside the row they follow.
            place.Place(TextAnchor::UpperRight, {-besideRight, -besideTop}, {sentence.Width, height});
            besideTop += height;
        } else {
            place.Place(TextAnchor::UpperRight, {-Margin, -top}, {sentence.Width, height});
            besideTop = top;
            besideRight = Margin + sentence.Width + Margin;
            top += height + 12;
        }
        rows.push_back(MathHelper::GetScreenRect(place));
    }
    RunFrames();

    const Bitmap picture = Graphics::ReadScreen();
    // Saved ahead of the checks, so the picture is there to look at when one of them fails.
    picture.SavePng(PicturePath("persian-sentences"));
    EXPECT_EQ(rows.front(), (Rect{20, 10, 1240, 50}));
    for (const Rect& row : rows)
        EXPECT_TRUE(HasInk(picture, {row.XMax() - 150, row.Y, 150, std::min(row.Height, 50.0f)})) << row.Y;
}

}  // namespace

}  // namespace Thalor::Framework
