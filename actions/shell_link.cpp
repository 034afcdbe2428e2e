// The shortcut writer: checks its arguments, fills a link object and saves it.
#include "actions/shell_link.h"

#include <memory>
#include <new>

HRESULT CreateShellLink(const char* target, const char* arguments, const char* linkFile,
                        const char* description, int showCmd, const char* workingDir,
                        const char* iconFile, int iconIndex)
{
    if (target == nullptr || *target == '\0' || arguments == nullptr || linkFile == nullptr
        || *linkFile == '\0' || description == nullptr || showCmd < 0 || workingDir == nullptr
        || iconFile == nullptr || iconIndex < 0)
        return E_INVALIDARG;

    std::unique_ptr<platform::ShellLink> link(new (std::nothrow) platform::ShellLink);
    if (!link)
        return E_OUTOFMEMORY;

    // The setters' results are not examined; a refused property makes the save fail on its own.
    link->SetPath(target);
    link->SetArguments(arguments);
    if (*description != '\0')
        link->SetDescription(description);
    if (showCmd > 0)
        link->SetShowCmd(showCmd);
    if (*workingDir != '\0')
        link->SetWorkingDirectory(workingDir);
    if (*iconFile != '\0' && iconIndex >= 0)
        link->SetIconLocation(iconFile, iconIndex);

    // The link object is its own persistence side here, so there is no interface to ask for.
    char16_t wideLinkFile[MAX_PATH];
    if (platform::MultiByteToWide(linkFile, wideLinkFile, MAX_PATH) == 0)
        return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    return link->Save(wideLinkFile);
}
