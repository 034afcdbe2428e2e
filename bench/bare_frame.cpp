// The floor for the start-up and memory benchmarks: the toolkit's least program with a window.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stattext.h>

class BareApp : public wxApp
{
public:
    bool OnInit() override
    {
        // Shown the way the wizard's window is: a new frame, shown, made the top window.
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Bare frame");
        new wxStaticText(frame, wxID_ANY, "Bare frame");
        frame->Show(true);
        SetTopWindow(frame);
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
