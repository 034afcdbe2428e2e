// A window whose one button leaks when clicked, clicked through the X server so that the click
// comes through GTK's own dispatch, as a user's does. It is the leak check's own test: ctest wants
// LeakSanitizer to report this one leak under this handler, so a suppression that swallows what
// the toolkit's dispatch calls, or stacks that stop short of the dispatch, fail it.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdio>

namespace
{
const int CLICK_EVERY_MS = 200;
const int GIVE_UP_AFTER_MS = 30000;
} // namespace

class CanaryFrame : public wxFrame
{
public:
    CanaryFrame() : wxFrame(nullptr, wxID_ANY, "Leak canary"), m_clicker(this)
    {
        m_button = new wxButton(this, wxID_ANY, "Leak");
        m_button->Bind(wxEVT_BUTTON, &CanaryFrame::OnClickLeaks, this);
        Bind(wxEVT_TIMER, &CanaryFrame::OnClicker, this);
        m_clicker.Start(CLICK_EVERY_MS);
    }

private:
    void OnClickLeaks(wxCommandEvent&);

    // Clicks until a click lands: the first ones may come before the window is on the screen.
    void OnClicker(wxTimerEvent&)
    {
        m_waitedMs += CLICK_EVERY_MS;
        if (m_waitedMs > GIVE_UP_AFTER_MS)
        {
            fprintf(stderr, "leak canary: no click reached the button in %d ms\n", GIVE_UP_AFTER_MS);
            m_clicker.Stop();
            Close(true);
            return;
        }
        if (!m_button->IsShownOnScreen())
            return;
        wxUIActionSimulator simulator;
        simulator.MouseMove(m_button->GetScreenRect().GetPosition() +
                            m_button->GetSize() / 2);
        simulator.MouseClick();
    }

    wxButton* m_button;
    wxTimer m_clicker;
    int m_waitedMs = 0;
    bool m_leaked = false;
};

// Out of line and out of any unnamed namespace, so that the report names it in full.
void CanaryFrame::OnClickLeaks(wxCommandEvent&)
{
    // A later click, already on its way, must not leak a second time.
    if (m_leaked)
        return;
    m_leaked = true;
    // LEAKED_BYTES comes from the build, whose check wants a leak of just that size. Through a
    // volatile, so that no optimiser drops the allocation; then the pointer is gone.
    [[maybe_unused]] char* volatile lost = new char[LEAKED_BYTES];
    lost = nullptr;
    m_clicker.Stop();
    Close(true);
}

class CanaryApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new CanaryFrame)->Show();
        return true;
    }
};

wxIMPLEMENT_APP(CanaryApp);
