#include "app/Boot.h"
#include "app/CommandLine.h"
#include "engine/Runtime.h"

int main(int argc, char** argv)
{
    using namespace Thalor;

    RunOptions options{.Output = Display::Window, .UseSoundDevice = true};
    CommandLine commandLine("Thalor Defence: hold the post.", options);
    commandLine.AddWindowOptions();
    return commandLine.Run(argc, argv, [&] {
        Runtime runtime(options);
        App::Boot();
        runtime.RunUntilQuit();
        return 0;
    });
}
