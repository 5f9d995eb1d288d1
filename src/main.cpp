// The game in a window.
#include "app/Shell.h"
#include "platform/Platform.h"

#include <string>

int main()
{
    const std::string exeDir = PlatformExeDir();
    ShellOptions options;
    options.szExeDir = exeDir.c_str();
    return ShellMain(options);
}
