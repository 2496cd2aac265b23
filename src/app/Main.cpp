/*
 * Parses the command line into the run options, then builds a Runtime from them, starts the game
 * in it and runs it until it quits.
 */
#include "app/Boot.h"
#include "app/CommandLine.h"
#include "engine/Runtime.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"

namespace Thalor {
namespace {

void ShowEmblemAsIcon()
{
    Bitmap icon = Assets::Load<Texture>("textures/ui/emblem.png")->Pixels();
    icon.FlipRows();
    Window::Get().SetIcon(icon.Width(), icon.Height(), icon.Bytes().data());
}

}  // namespace
}  // namespace Thalor

int main(int argc, char** argv)
{
    using namespace Thalor;

    RunOptions options{.Output = Display::Window, .UseSoundDevice = true};
    CommandLine commandLine("Thalor Defence: hold the post.", options);
    commandLine.AddWindowOptions();
    // Called only after the arguments are parsed, so --help or a bad option ends the program
    // before a Runtime is made.
    return commandLine.Run(argc, argv, [&] {
        Runtime runtime(options);
        ShowEmblemAsIcon();
        App::Boot();
        runtime.RunUntilQuit();
        return 0;
    });
}
