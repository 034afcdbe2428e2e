// The install and removal steps keep Windows paths; the file system is reached through their host form.
#pragma once

#include "platform/platform.h"

#include <wx/string.h>

// The host path of a Windows path, or the empty string when it names nothing on this host.
inline wxString HostPathOf(const wxString& windowsPath)
{
    return wxString::FromUTF8(platform::HostPath(windowsPath.utf8_string()));
}
