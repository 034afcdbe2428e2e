// Inside the host side of the layer: host errors in the form the Windows calls report them.
#pragma once

#include "platform/platform.h"

namespace platform
{

// An errno value as the HRESULT of the nearest system error (0x8007xxxx), E_FAIL for the rest.
HRESULT FromErrno(int error);

} // namespace platform
