// The page state machine: the start state, both roads forward and back, the licence gate, the
// progress runs and the ways out.
#include "wizard_fixture.h"

#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <string>

namespace
{
enum Action
{
    START,
    NEXT,
    PREVIOUS,
    ACCEPT_AND_NEXT,
    CHOOSE_REMOVE_AND_NEXT
};

// One stop on a road: the state reached and what the window shows there.
struct Stop
{
    Action action;
    int state;
    wxPanel* MainFrame::*page;
    bool previousShown;
    int nextLabelRow;
    bool cancelShown;
};

struct Road
{
    const char* name;
    std::vector<Stop> stops;
};

const Road Roads[] = {
    {"install",
     {
         {START, STATE_CHOICE, &MainFrame::m_choicePage, false, ROW_NEXT, true},
         {NEXT, STATE_INSTALL_INTRO, &MainFrame::m_introPage, true, ROW_NEXT, true},
         {PREVIOUS, STATE_CHOICE, &MainFrame::m_choicePage, false, ROW_NEXT, true},
         {NEXT, STATE_INSTALL_INTRO, &MainFrame::m_introPage, true, ROW_NEXT, true},
         {NEXT, STATE_LICENCE, &MainFrame::m_licencePage, true, ROW_NEXT, true},
         {PREVIOUS, STATE_INSTALL_INTRO, &MainFrame::m_introPage, true, ROW_NEXT, true},
         {NEXT, STATE_LICENCE, &MainFrame::m_licencePage, true, ROW_NEXT, true},
         {ACCEPT_AND_NEXT, STATE_OPTIONS, &MainFrame::m_optionsPage, true, ROW_NEXT_INSTALL, true},
         {PREVIOUS, STATE_LICENCE, &MainFrame::m_licencePage, true, ROW_NEXT, true},
         {ACCEPT_AND_NEXT, STATE_OPTIONS, &MainFrame::m_optionsPage, true, ROW_NEXT_INSTALL, true},
         {NEXT, STATE_INSTALLING, &MainFrame::m_installPage, false, ROW_NEXT, false},
         {PREVIOUS, STATE_INSTALLING, &MainFrame::m_installPage, false, ROW_NEXT, false},
         {NEXT, STATE_INSTALL_DONE, &MainFrame::m_installDonePage, false, ROW_NEXT_FINISH, false},
         {PREVIOUS, STATE_INSTALL_DONE, &MainFrame::m_installDonePage, false, ROW_NEXT_FINISH,
          false},
     }},
    {"removal",
     {
         {START, STATE_CHOICE, &MainFrame::m_choicePage, false, ROW_NEXT, true},
         {CHOOSE_REMOVE_AND_NEXT, STATE_CONFIRM_REMOVE, &MainFrame::m_confirmRemovePage, true,
          ROW_NEXT, true},
         {PREVIOUS, STATE_CHOICE, &MainFrame::m_choicePage, false, ROW_NEXT, true},
         {NEXT, STATE_CONFIRM_REMOVE, &MainFrame::m_confirmRemovePage, true, ROW_NEXT, true},
         {NEXT, STATE_REMOVING, &MainFrame::m_removePage, false, ROW_NEXT, false},
         {PREVIOUS, STATE_REMOVING, &MainFrame::m_removePage, false, ROW_NEXT, false},
         {NEXT, STATE_REMOVE_DONE, &MainFrame::m_removeDonePage, false, ROW_NEXT_FINISH, false},
     }},
};

const char* ActionName(Action action)
{
    switch (action)
    {
    case START: return "start";
    case NEXT: return "Next";
    case PREVIOUS: return "Previous";
    case ACCEPT_AND_NEXT: return "accept, Next";
    case CHOOSE_REMOVE_AND_NEXT: return "choose removal, Next";
    }
    return "?";
}
} // namespace

class NavigationTest : public WizardTest
{
protected:
    void Do(Action action)
    {
        switch (action)
        {
        case START:
            break;
        case NEXT:
            Press(ID_NEXT);
            break;
        case PREVIOUS:
            Press(ID_PREVIOUS);
            break;
        case ACCEPT_AND_NEXT:
            frame->m_acceptCheck->SetValue(true);
            Press(ID_NEXT);
            break;
        case CHOOSE_REMOVE_AND_NEXT:
            frame->m_actionBox->SetSelection(1);
            Press(ID_NEXT);
            break;
        }
    }

    // The one visible page and the button row of a stop.
    void ExpectShows(const Stop& stop)
    {
        EXPECT_EQ(frame->m_state, stop.state);
        EXPECT_EQ(VisiblePages(), std::vector<wxPanel*>{frame->*stop.page});
        EXPECT_EQ(frame->m_previousButton->IsShown(), stop.previousShown);
        EXPECT_TRUE(frame->m_nextButton->IsShown());
        EXPECT_EQ(frame->m_nextButton->GetLabel(), Cell(stop.nextLabelRow, frame->m_language));
        EXPECT_EQ(frame->m_cancelButton->IsShown(), stop.cancelShown);
    }

    // Forward with Next, ticking the licence box on the way; removal states take the other road.
    void WalkTo(int state)
    {
        if (state == STATE_CONFIRM_REMOVE || state == STATE_REMOVING ||
            state == STATE_REMOVE_DONE)
            frame->m_actionBox->SetSelection(1);
        while (frame->m_state != state)
        {
            const int before = frame->m_state;
            if (before == STATE_LICENCE)
                frame->m_acceptCheck->SetValue(true);
            Press(ID_NEXT);
            ASSERT_NE(frame->m_state, before) << "stuck on the way to state " << state;
        }
    }
};

// Each stop on both roads shows its own page alone and the button row that belongs to it; a
// wrong entry in the state tables shows up as the wrong page, label or button.
TEST_F(NavigationTest, BothRoadsShowOnePageAndTheRightButtonsAtEachStop)
{
    for (const Road& road : Roads)
    {
        SCOPED_TRACE(road.name);
        TearDown();
        SetUp();
        for (std::size_t i = 0; i < road.stops.size(); ++i)
        {
            const Stop& stop = road.stops[i];
            SCOPED_TRACE("stop " + std::to_string(i) + " after " + ActionName(stop.action));
            Do(stop.action);
            ExpectShows(stop);
            EXPECT_FALSE(IsClosed());
        }
    }
}

// Right after construction: English title, the choice page alone, both gauges untouched, and a
// minimum size fitted around the introduction page that later pages do not change.
TEST_F(NavigationTest, StartsOnTheChoicePageWithTheFrameFittedAroundTheIntroduction)
{
    EXPECT_EQ(frame->GetTitle(), Cell(ROW_WINDOW_TITLE, ENGLISH));
    EXPECT_EQ(frame->m_language, ENGLISH);
    EXPECT_EQ(frame->m_state, STATE_CHOICE);
    EXPECT_EQ(VisiblePages(), std::vector<wxPanel*>{frame->m_choicePage});
    EXPECT_FALSE(frame->m_previousButton->IsShown());
    EXPECT_EQ(frame->m_actionBox->GetSelection(), 0);
    EXPECT_EQ(frame->m_languageBox->GetSelection(), ENGLISH);
    for (wxGauge* gauge : {frame->m_installGauge, frame->m_removeGauge})
    {
        EXPECT_EQ(gauge->GetRange(), 100);
        EXPECT_EQ(gauge->GetValue(), 0);
    }

    const wxSize minSize = frame->GetMinSize();
    Press(ID_NEXT);
    ASSERT_EQ(VisiblePages(), std::vector<wxPanel*>{frame->m_introPage});
    EXPECT_EQ(frame->GetSizer()->ComputeFittingWindowSize(frame), minSize);
    for (int state : {STATE_LICENCE, STATE_OPTIONS, STATE_INSTALLING, STATE_INSTALL_DONE})
    {
        WalkTo(state);
        EXPECT_EQ(frame->GetMinSize(), minSize) << "in state " << state;
    }
}

// Next on the licence page goes on only with the box ticked, and every return to the page
// (also back from the options) finds the box clear again and Next reading "Next".
TEST_F(NavigationTest, LicenceGateHoldsUntilAcceptedAndClosesAgainOnReturn)
{
    WalkTo(STATE_LICENCE);
    Press(ID_NEXT);
    EXPECT_EQ(frame->m_state, STATE_LICENCE);
    EXPECT_EQ(VisiblePages(), std::vector<wxPanel*>{frame->m_licencePage});

    frame->m_acceptCheck->SetValue(true);
    Press(ID_NEXT);
    ASSERT_EQ(frame->m_state, STATE_OPTIONS);
    EXPECT_EQ(frame->m_nextButton->GetLabel(), Cell(ROW_NEXT_INSTALL, ENGLISH));

    // The options' values survive the way back and forth.
    frame->m_desktopCheck->SetValue(false);
    frame->m_startMenuCheck->SetValue(true);
    Press(ID_PREVIOUS);
    EXPECT_EQ(frame->m_state, STATE_LICENCE);
    EXPECT_FALSE(frame->m_acceptCheck->GetValue());
    EXPECT_EQ(frame->m_nextButton->GetLabel(), Cell(ROW_NEXT, ENGLISH));
    Press(ID_NEXT);
    EXPECT_EQ(frame->m_state, STATE_LICENCE);

    frame->m_acceptCheck->SetValue(true);
    Press(ID_NEXT);
    EXPECT_EQ(frame->m_state, STATE_OPTIONS);
    EXPECT_FALSE(frame->m_desktopCheck->GetValue());
    EXPECT_TRUE(frame->m_startMenuCheck->GetValue());
    EXPECT_EQ(frame->m_folderText->GetValue(), "c:\\Program Files");
}

// The install gauge counts one step per action that will move it; the log holds only this run
// and ends with the closing line.
TEST_F(NavigationTest, InstallGaugeRangeFollowsTheShortcutBoxes)
{
    struct Case
    {
        bool desktop;
        bool startMenu;
        int range;
    };
    const Case cases[] = {{false, false, 2}, {true, false, 3}, {false, true, 3}, {true, true, 4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "desktop " << c.desktop << ", start menu " << c.startMenu);
        TearDown();
        SetUp();
        WalkTo(STATE_OPTIONS);
        frame->m_desktopCheck->SetValue(c.desktop);
        frame->m_startMenuCheck->SetValue(c.startMenu);
        frame->m_installLog->AppendText("left over\r\n");
        Press(ID_NEXT);
        ASSERT_EQ(frame->m_state, STATE_INSTALLING);
        EXPECT_EQ(frame->m_installGauge->GetRange(), c.range);
        EXPECT_LE(frame->m_installGauge->GetValue(), c.range);
        EXPECT_TRUE(
            frame->m_installLog->GetValue().EndsWith(Cell(ROW_INSTALL_CLOSING_LINE, ENGLISH)));
        EXPECT_FALSE(frame->m_installLog->GetValue().Contains("left over"));
    }
}

TEST_F(NavigationTest, RemovalGaugeRangeIsFourAndTheLogEndsWithTheClosingLine)
{
    frame->m_removeLog->AppendText("left over\r\n");
    WalkTo(STATE_REMOVING);
    EXPECT_EQ(frame->m_removeGauge->GetRange(), 4);
    EXPECT_LE(frame->m_removeGauge->GetValue(), 4);
    EXPECT_TRUE(frame->m_removeLog->GetValue().EndsWith(Cell(ROW_REMOVE_CLOSING_LINE, ENGLISH)));
    EXPECT_FALSE(frame->m_removeLog->GetValue().Contains("left over"));
}

// Labels and closing lines are fetched when they are used, so they follow a switch made before.
TEST_F(NavigationTest, AfterSwitchingToDutchTheLaterLabelsAndClosingLinesAreDutch)
{
    ChooseLanguage(DUTCH);
    WalkTo(STATE_OPTIONS);
    EXPECT_EQ(frame->m_nextButton->GetLabel(), Cell(ROW_NEXT_INSTALL, DUTCH));
    WalkTo(STATE_INSTALLING);
    EXPECT_TRUE(frame->m_installLog->GetValue().EndsWith(Cell(ROW_INSTALL_CLOSING_LINE, DUTCH)));
    WalkTo(STATE_INSTALL_DONE);
    EXPECT_EQ(frame->m_nextButton->GetLabel(), Cell(ROW_NEXT_FINISH, DUTCH));

    TearDown();
    SetUp();
    ChooseLanguage(DUTCH);
    WalkTo(STATE_REMOVING);
    EXPECT_EQ(frame->m_nextButton->GetLabel(), Cell(ROW_NEXT, DUTCH));
    EXPECT_TRUE(frame->m_removeLog->GetValue().EndsWith(Cell(ROW_REMOVE_CLOSING_LINE, DUTCH)));
}

// States that name no page leave everything as it was, even the ticked accept box.
TEST_F(NavigationTest, ShowPageIgnoresStatesThatNameNoPage)
{
    WalkTo(STATE_LICENCE);
    frame->m_acceptCheck->SetValue(true);
    for (int state : {0, -1, 12})
    {
        SCOPED_TRACE(state);
        frame->ShowPage(state);
        EXPECT_EQ(frame->m_state, STATE_LICENCE);
        EXPECT_EQ(VisiblePages(), std::vector<wxPanel*>{frame->m_licencePage});
        EXPECT_TRUE(frame->m_acceptCheck->GetValue());
        EXPECT_TRUE(frame->m_previousButton->IsShown());
        EXPECT_TRUE(frame->m_cancelButton->IsShown());
        EXPECT_EQ(frame->m_nextButton->GetLabel(), Cell(ROW_NEXT, ENGLISH));
    }
}

// Cancel closes at once from every page that shows it, Finish closes from both closing pages;
// Cancel may not be vetoed, Finish asks.
TEST_F(NavigationTest, CancelAndFinishCloseTheWindow)
{
    struct Case
    {
        int state;
        int button;
        bool canVeto;
    };
    const Case cases[] = {
        {STATE_CHOICE, ID_CANCEL, false},        {STATE_INSTALL_INTRO, ID_CANCEL, false},
        {STATE_LICENCE, ID_CANCEL, false},       {STATE_OPTIONS, ID_CANCEL, false},
        {STATE_CONFIRM_REMOVE, ID_CANCEL, false}, {STATE_INSTALL_DONE, ID_NEXT, true},
        {STATE_REMOVE_DONE, ID_NEXT, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "state " << c.state << ", button " << c.button);
        TearDown();
        SetUp();
        WalkTo(c.state);
        int closeRequests = 0;
        bool canVeto = !c.canVeto;
        frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
            ++closeRequests;
            canVeto = event.CanVeto();
            event.Skip(); // on to the toolkit's default handling
        });
        Press(c.button);
        EXPECT_EQ(closeRequests, 1);
        EXPECT_EQ(canVeto, c.canVeto);
        EXPECT_TRUE(IsClosed());
    }
}

// The user cannot type into any field; only the program writes them.
TEST_F(NavigationTest, EveryTextFieldIsReadOnly)
{
    for (wxTextCtrl* field : {frame->m_licenceText, frame->m_folderText, frame->m_installLog,
                              frame->m_removeLog, frame->m_checkReport})
        EXPECT_FALSE(field->IsEditable()) << field->GetValue();
}
