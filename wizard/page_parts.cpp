// The page pieces that need more than a line: fitting wrapped texts and fitting a page.
#include "wizard/page_parts.h"

#include <wx/arrstr.h>
#include <wx/statbox.h>

namespace
{
// Lines of a label broken at blanks to fit a width, as the native label breaks it; a break that
// the label makes elsewhere (after a hyphen) only ever saves a line.
int WrappedLineCount(const wxWindow& text, const wxString& label, int width)
{
    wxString paragraphs = label;
    paragraphs.Replace("\r\n", "\n");
    int lines = 0;
    for (const wxString& paragraph : wxSplit(paragraphs, '\n', '\0'))
    {
        ++lines;
        wxString line;
        for (const wxString& word : wxSplit(paragraph, ' ', '\0'))
        {
            const wxString longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && text.GetTextExtent(longer).x > width)
            {
                ++lines;
                line = word;
            }
            else
            {
                line = longer;
            }
        }
    }
    return lines;
}
} // namespace

void FitTextHeights(wxSizer* pageSizer)
{
    for (wxSizerItem* item : pageSizer->GetChildren())
    {
        if (item->GetSizer())
            FitTextHeights(item->GetSizer());
        wxStaticText* text = dynamic_cast<wxStaticText*>(item->GetWindow());
        if (!text)
            continue;
        const int width = text->GetMinSize().x;
        const int lineHeight = text->GetTextExtent("Ag").y;
        text->SetMinSize(
            wxSize(width, lineHeight * WrappedLineCount(*text, text->GetLabel(), width)));
    }
}

wxSize PageSizer::CalcMin()
{
    const wxSize shared = wxStaticBoxSizer::CalcMin();
    int height = 0;
    for (wxSizerItem* item : GetChildren())
        if (item->IsShown())
            height += item->GetMinSizeWithBorder().y;
    int top = 0;
    int other = 0;
    GetStaticBox()->GetBordersForSizer(&top, &other);
    return wxSize(shared.x, height + top + other);
}

void SetPageSizer(wxPanel* page, wxStaticBoxSizer* sizer)
{
    FitTextHeights(sizer);
    page->SetSizer(sizer, true);
    sizer->SetSizeHints(page);
}

void RelayoutPage(wxSizer* pageSizer)
{
    FitTextHeights(pageSizer);
    pageSizer->Layout();
}
