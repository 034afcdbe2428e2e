// GoogleTest entry for tests that need the toolkit: starts it once for the whole test binary.
#include <gtest/gtest.h>

#include "app/main_app.h"

#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The program's own application object; its OnInit is left to the tests that want it.
    wxApp::SetInstance(new MainApp);
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "the toolkit could not start: is there an X display?\n");
        return 2;
    }
    // The toolkit's own error messages go to the test output, never into a message box.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
