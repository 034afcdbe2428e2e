// The pieces that every page is built from: the shared fonts, the page panel, its static texts and
// its captionless framed sizer.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// Made once at the start of CreatePages; every control that gets one keeps its own copy.
struct PageFonts
{
    PageFonts()
        : title(15, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL),
          body(11, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL),
          licence(11, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL),
          log(11, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL)
    {
    }

    // Three equal fonts, one for each use, so that each can change on its own.
    wxFont title;
    wxFont body;
    wxFont licence;
    wxFont log;
};

// The background of the licence text, the folder field and the two logs.
inline wxColour TextBackgroundColour()
{
    return wxColour(240, 255, 255);
}

// The width that every page text is created with.
const wxSize PAGE_TEXT_SIZE(300, -1);

inline wxPanel* NewPagePanel(wxWindow* parent)
{
    return new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
}

// A page text labelled after its font is set.
inline wxStaticText* NewTextLabelledAfter(wxPanel* page, const wxFont& font, const wxString& label)
{
    wxStaticText* text = new wxStaticText(page, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                          PAGE_TEXT_SIZE, 0, "staticText");
    text->SetFont(font);
    text->SetLabel(label);
    return text;
}

// A page text labelled at creation; same end state as the one above.
inline wxStaticText* NewTextLabelledAtCreation(wxPanel* page, const wxFont& font,
                                               const wxString& label,
                                               const wxSize& size = PAGE_TEXT_SIZE)
{
    wxStaticText* text =
        new wxStaticText(page, wxID_ANY, label, wxDefaultPosition, size, 0, "staticText");
    text->SetFont(font);
    return text;
}

// Made after the page's controls, so that its frame comes after them among the panel's children.
// A page's captionless framed sizer. Its minimum height is the sum of its items' minimum heights,
// as the pages were drawn for. This toolkit's box sizer would raise it until every item's share of
// the height covered that item's minimum, which pushes a page of wrapped texts past the page row;
// laying the items out still gives each its minimum first and shares the rest by proportion.
class PageSizer : public wxStaticBoxSizer
{
public:
    explicit PageSizer(wxPanel* page) : wxStaticBoxSizer(wxVERTICAL, page, wxEmptyString) {}
    wxSize CalcMin() override;
};

inline wxStaticBoxSizer* NewPageSizer(wxPanel* page)
{
    return new PageSizer(page);
}

// Gives each text of a page at least the height of its label wrapped at its width. The native
// label wraps, but reports one unwrapped line as its best size, so a text whose share of the
// page's height is small would lose its further lines. The shares still divide what is left.
void FitTextHeights(wxSizer* pageSizer);

// The panel owns its sizer and is fitted to it.
void SetPageSizer(wxPanel* page, wxStaticBoxSizer* sizer);

// Lays a page out again after its texts have changed.
void RelayoutPage(wxSizer* pageSizer);
