// The application object: the window it shows.
#include "app/main_app.h"
#include "wizard/main_frame.h"

#include <gtest/gtest.h>

// OnInit shows the wizard at its fitted size, not at the 200 x 100 it asks for, titled from the table.
TEST(MainApp, OnInitShowsTheWizardAtItsFittedSize)
{
    MainApp& app = static_cast<MainApp&>(*wxTheApp);
    ASSERT_TRUE(app.OnInit());
    MainFrame* frame = wxDynamicCast(app.GetTopWindow(), MainFrame);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Install, uninstall Quorvane (1.0.1)");
    EXPECT_GE(frame->GetSize().x, frame->GetMinSize().x);
    EXPECT_GE(frame->GetSize().y, frame->GetMinSize().y);
    EXPECT_GT(frame->GetMinSize().x, 200);
    EXPECT_GT(frame->GetMinSize().y, 100);
    frame->Destroy();
}
