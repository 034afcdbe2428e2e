// The application object: creates and shows the one wizard window.
#include "app/main_app.h"

#include "wizard/main_frame.h"

#include <wx/intl.h>

bool MainApp::OnInit()
{
    // Deliberately not wxApp::OnInit: the wizard takes no command-line options.
    MainFrame* frame = new MainFrame(_("Dovrel"), wxDefaultPosition, wxDefaultSize,
                                     wxDEFAULT_FRAME_STYLE);
    // Below the fitted minimum size, which stays in force.
    frame->SetSize(200, 100); // position unchanged (wxSIZE_USE_EXISTING)
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}
