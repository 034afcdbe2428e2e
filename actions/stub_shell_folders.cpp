// Placeholder until the shell folders are looked up through the platform layer.
#include "wizard/main_frame.h"

wxString MainFrame::GetSpecialFolderPath(int) { return wxString(); }
