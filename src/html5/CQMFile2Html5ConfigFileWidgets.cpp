// Buttons, texts, text areas and static images of the HTML5 configuration.
#include "html5/CQMFile2Html5ConfigFile.h"

#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CWidgetArray.h"
#include "model/NumberText.h"
#include "model/QuillmereDoc.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/PublishHelpers.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CStaticImageCtrl.h"
#include "widgets/CTextAreaCtrl.h"
#include "widgets/CTextCtrl.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <memory>

namespace
{
// The widgets of `type` in the list that are of class T.
template <class T>
std::vector<T*> OfType(const CWidgetArray& widgets, WidgetType type)
{
    // Keeps the order of the list. The pointers are borrowed: the widgets stay with the array, so
    // the result must not outlive it or be deleted through.
    std::vector<T*> found;
    for (CWidget* widget : widgets)
    {
        // Both tests have to pass. The type tag picks the kind, and the cast then confirms the
        // class, so a widget with the right tag but another class is left out silently and no null
        // pointer reaches the callers.
        if (widget->GetType() != type)
            continue;
        if (auto* typed = dynamic_cast<T*>(widget))
            found.push_back(typed);
    }
    return found;
}

// Turns the stored alignment number into the word written to the XML: 0 gives left, 1 center and 2
// right. Anything else gives an empty attribute value instead of a guess.
const char* TextAlign(int alignment)
{
    switch (alignment)
    {
    case 0:
        return "left";
    case 1:
        return "center";
    case 2:
        return "right";
    default:
        return "";
    }
}

// Maps the stored underline style to the digit the configuration uses: always is 0, hover is 1,
// never is 2. A style whose key is none of the three gives an empty string, which stays distinct
// from the digit 2.
const char* UnderlineNumber(const wxString& style)
{
    // The text stores the untranslated word, so the result is the same in every language.
    const wxString key = CTextCtrl::UnderlineToKey(style);
    if (key == CTextCtrl::UNDERLINE_ALWAYS)
        return "0";
    if (key == CTextCtrl::UNDERLINE_HOVER)
        return "1";
    return key == CTextCtrl::UNDERLINE_NEVER ? "2" : "";
}
} // namespace

// Takes the top left corner of the widget's normal rectangle together with its anchor, and lets
// AnchoredPlacement work out the position. The size plays no part here, so callers read width and
// height from the same rectangle themselves. BuildPopupwindow reaches this with inPopup set to
// true.
Html5Placement CQMFile2Html5ConfigFile::WidgetPlacement(const CWidget& widget, bool inPopup) const
{
    return AnchoredPlacement(widget.GetNormalWidgetRect().GetPosition(), widget.GetAnch(),
                             inPopup);
}

// Writes one button element for each button in the list, and puts the pictures it refers to into
// the tour's images folder on the way. The returned node is new and belongs to the caller; nodes
// passed to AddChild belong to their parent. A list without buttons still gives an empty buttons
// element.
wxXmlNode* CQMFile2Html5ConfigFile::BuildButtons(CPublishProgressDialog* progress,
                                                 const wxString& tourFolder,
                                                 CWidgetArray& widgets, bool inPopup)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "buttons");
    Html5Report(progress, 10);
    for (CButtonCtrl* button : OfType<CButtonCtrl>(widgets, WIDGET_BUTTON))
    {
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "button");
        // Only the position goes through the anchor calculation; width and height are taken from
        // the rectangle unchanged.
        const wxRect& rect = button->GetNormalWidgetRect();
        const Html5Placement place = WidgetPlacement(*button, inPopup);
        element->AddAttribute("id", button->GetWidgetName());
        element->AddAttribute("relativeposition", FormatCInt(place.m_nRelative));
        element->AddAttribute("left", FormatCInt(place.m_nLeft));
        element->AddAttribute("top", FormatCInt(place.m_nTop));
        element->AddAttribute("width", FormatCInt(rect.width));
        element->AddAttribute("height", FormatCInt(rect.height));
        element->AddAttribute("zindex", FormatCInt(button->GetPriority()));
        // The day-to-night type counts as a toggle too. The flag is used again further down, where
        // it decides what the hover picture shows.
        const bool toggle = button->m_nButtonType == CButtonCtrl::BUTTON_TOGGLE ||
                            button->m_nButtonType == CButtonCtrl::BUTTON_DAY_TO_NIGHT;
        element->AddAttribute("isToggle", Html5Bool(toggle));
        element->AddAttribute("opacity", FormatCInt(button->m_nAlpha));
        // The attribute stays empty even for a button with a caption. For a drawn button the
        // caption is handed to SaveToBmp instead, and the font element is written only when there
        // is a caption.
        element->AddAttribute("text", wxString());
        if (!button->m_strText.empty())
            element->AddChild(BuildFont(button->m_tipTextFont, false));

        // File names are appended to this path by plain concatenation below, so it has to end with
        // a separator.
        const wxString images = Html5TourFolder(tourFolder, "images");
        if (button->m_bImage)
        {
            // Copies a picture and returns its path relative to the tour. An empty name from
            // CopyPicture stays empty, so that the attribute never holds a bare folder.
            auto picture = [&](const wxString& path)
            {
                const wxString name = CopyPicture(path, images, "button_");
                return name.empty() ? name : "images/" + name;
            };
            element->AddAttribute("common", picture(button->m_strNormalImage));
            element->AddAttribute("hover", picture(button->m_strDownImage));
        }
        else
        {
            // Drawn straight into the tour, under names no other picture of this run has.
            const wxString safe = CWidget::MakeSafeFileName(button->GetWidgetName());
            // Claims a name and lets draw write the file there. The claim is tied to the button's
            // address plus the suffix, so two buttons whose names reduce to the same safe name
            // still count as different drawings. With the safe name Play the requests are
            // Play_common.png and Play_over.png. The name that ClaimName returns is the one to
            // use, not the requested one.
            auto drawn = [&](const wxString& suffix, auto draw)
            {
                const wxString drawing =
                    wxString::Format("%p/", static_cast<void*>(button)) + suffix;
                const wxString name = ClaimName(images, safe + suffix, drawing);
                // A failed write is only logged. The path is still returned, and the export goes
                // on with the next picture.
                if (!draw(images + name))
                    wxLogError("Cannot write the button picture %s", images + name);
                return "images/" + name;
            };
            element->AddAttribute("common", drawn("_common.png", [&](const wxString& path) {
                return button->SaveToBmp(path, button->m_strText, CButtonCtrl::STATE_NORMAL);
            }));
            element->AddAttribute("hover", drawn("_over.png", [&](const wxString& path) {
                // A plain button gets its mouse-over look here. A toggle has its second state in
                // the hover attribute instead, drawn with the selected caption, colour and font.
                if (!toggle)
                    return button->SaveToBmp(path, button->m_strText, CButtonCtrl::STATE_OVER);
                // The unique_ptr takes over the bitmap from DrawBmp and frees it when the lambda
                // ends. A null or invalid bitmap, or a failed save, returns false and so ends in
                // the error message of the drawn lambda.
                std::unique_ptr<wxBitmap> second(
                    button->DrawBmp(button->m_strSelText, button->m_clrSel,
                                    button->m_tipSelTextFont, false, false, 0));
                return second && second->IsOk() && second->SaveFile(path, wxBITMAP_TYPE_PNG);
            }));
        }
        element->AddChild(BuildActions(button->GetBehaviors()));
        node->AddChild(element);
    }
    Html5Report(progress, 100);
    return node;
}

// Texts are exported as real text with font and colour attributes, so no picture is written. The
// folder parameter is therefore unnamed and is there only to keep the same parameters as the other
// widget builders.
wxXmlNode* CQMFile2Html5ConfigFile::BuildTexts(CPublishProgressDialog* progress, const wxString&,
                                               CWidgetArray& widgets, bool inPopup)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "qmtexts");
    Html5Report(progress, 10);
    for (CTextCtrl* text : OfType<CTextCtrl>(widgets, WIDGET_TEXT))
    {
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "qmtext");
        const wxRect& rect = text->GetNormalWidgetRect();
        const Html5Placement place = WidgetPlacement(*text, inPopup);
        // The font record supplies face, size, style, alignment and the plain text colour. The
        // link colours, wrapping, opacity and underline come from the control itself.
        const Tooltip& font = text->m_tipFont;
        element->AddAttribute("id", text->GetWidgetName());
        element->AddAttribute("relativeposition", FormatCInt(place.m_nRelative));
        element->AddAttribute("top", FormatCInt(place.m_nTop));
        element->AddAttribute("left", FormatCInt(place.m_nLeft));
        element->AddAttribute("height", FormatCInt(rect.height));
        element->AddAttribute("width", FormatCInt(rect.width));
        element->AddAttribute("text", text->m_strText);
        element->AddAttribute("fontfamily", font.m_strFaceName);
        element->AddAttribute("fontsize", FormatCInt(font.m_nPointSize));
        element->AddAttribute("fontcolor", wxRGBToHexRRGGBB(font.m_clrText));
        element->AddAttribute("isItalic", Html5Bool(font.m_bItalic));
        element->AddAttribute("isBold", Html5Bool(font.m_bBold));
        element->AddAttribute("iswrap", Html5Bool(text->m_bWrap));
        // Written as a word here, while a text area writes its alignment as a number.
        element->AddAttribute("textalign", TextAlign(font.m_nAlign));
        // The members hold the project keys "normalcolor", "Overcolor" and "presscolor".
        element->AddAttribute("commoncolor", wxRGBToHexRRGGBB(text->m_clrLink));
        element->AddAttribute("hovercolor", wxRGBToHexRRGGBB(text->m_clrVisited));
        element->AddAttribute("alinkcolor", wxRGBToHexRRGGBB(text->m_clrActive));
        // The opacity of a text is stored as a string and copied as it stands, unlike the numeric
        // alpha of the other widgets.
        element->AddAttribute("opacity", text->m_strOpacity);
        element->AddAttribute("underline", UnderlineNumber(text->m_strUnderlineStyle));
        element->AddAttribute("zindex", FormatCInt(text->GetPriority()));
        element->AddChild(BuildActions(text->GetBehaviors()));
        node->AddChild(element);
    }
    return node;
}

// Writes one qmtextarea per text area, with a content child for each of its data items. Unlike the
// other three widget builders here, it adds no actions.
wxXmlNode* CQMFile2Html5ConfigFile::BuildTextareas(CPublishProgressDialog* progress,
                                                   const wxString& tourFolder,
                                                   CWidgetArray& widgets, bool inPopup)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "qmtextareas");
    Html5Report(progress, 10);
    for (CTextAreaCtrl* area : OfType<CTextAreaCtrl>(widgets, WIDGET_TEXT_AREA))
    {
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "qmtextarea");
        const wxRect& rect = area->GetNormalWidgetRect();
        const Html5Placement place = WidgetPlacement(*area, inPopup);
        element->AddAttribute("id", area->GetWidgetName());
        element->AddAttribute("zindex", FormatCInt(area->GetPriority()));
        element->AddAttribute("relativeposition", FormatCInt(place.m_nRelative));
        element->AddAttribute("opacity", FormatCInt(area->m_nAlpha));
        element->AddAttribute("left", FormatCInt(place.m_nLeft));
        element->AddAttribute("top", FormatCInt(place.m_nTop));
        element->AddAttribute("width", FormatCInt(rect.width));
        element->AddAttribute("height", FormatCInt(rect.height));
        // Despite its name, boldcolor carries the border colour. The weight of the font is in
        // isbold below.
        element->AddAttribute("boldcolor", wxRGBToHexRRGGBB(area->m_clrBorder));
        element->AddAttribute("bgcolor", wxRGBToHexRRGGBB(area->m_clrBackground));
        element->AddAttribute("scrollcolor", wxRGBToHexRRGGBB(area->m_clrScrollBar));
        element->AddAttribute("isbold", Html5Bool(area->m_bBold));
        element->AddAttribute("isitalic", Html5Bool(area->m_bItalic));
        element->AddAttribute("fontcolor", wxRGBToHexRRGGBB(area->m_clrText));
        element->AddAttribute("fontsize", FormatCInt(area->m_nPointSize));
        element->AddAttribute("fontfamily", area->m_strFaceName);
        element->AddAttribute("textalign", FormatCInt(static_cast<int>(area->m_nAlign)));
        element->AddAttribute("iswrap", Html5Bool(area->m_bWrap));
        const wxString images = Html5TourFolder(tourFolder, "Images");
        for (CTAData& item : area->m_arrData)
        {
            auto* content = new wxXmlNode(wxXML_ELEMENT_NODE, "content");
            content->AddAttribute("type", "scene");
            content->AddAttribute("id", item.m_strImgName);
            // A picture path takes precedence: an item that has both a path and a text is written
            // as an image, and its text is not exported.
            if (!item.m_strImgPath.empty())
            {
                content->AddAttribute("ctype", "image");
                content->AddAttribute("content",
                                      "Images/" + CopyPicture(item.m_strImgPath, images, ""));
            }
            else
            {
                content->AddAttribute("ctype", "text");
                // The text is passed through the area's own WrapText, so what lands in the XML is
                // that method's result and not the stored string.
                content->AddAttribute("content", area->WrapText(item.m_strTextValue));
            }
            element->AddChild(content);
        }
        node->AddChild(element);
    }
    return node;
}

// Writes one qmimage per static image and copies its picture into the tour. Scaling is not applied
// to the file; the size mode and the centre flag are passed on as attributes next to the
// rectangle's size.
wxXmlNode* CQMFile2Html5ConfigFile::BuildImages(CPublishProgressDialog* progress,
                                                const wxString& tourFolder, CWidgetArray& widgets,
                                                bool inPopup)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "qmimages");
    Html5Report(progress, 10);
    for (CStaticImageCtrl* image : OfType<CStaticImageCtrl>(widgets, WIDGET_STATIC_IMAGE))
    {
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "qmimage");
        const wxRect& rect = image->GetNormalWidgetRect();
        const Html5Placement place = WidgetPlacement(*image, inPopup);
        element->AddAttribute("id", image->GetWidgetName());
        element->AddAttribute("zindex", FormatCInt(image->GetPriority()));
        element->AddAttribute("relativeposition", FormatCInt(place.m_nRelative));
        element->AddAttribute("opacity", FormatCInt(image->m_nAlpha));
        element->AddAttribute("left", FormatCInt(place.m_nLeft));
        element->AddAttribute("top", FormatCInt(place.m_nTop));
        element->AddAttribute("width", FormatCInt(rect.width));
        element->AddAttribute("height", FormatCInt(rect.height));
        element->AddAttribute("iscenter", Html5Bool(image->m_bCenter));
        element->AddAttribute("sizemode", FormatCInt(image->m_nSizeMode));
        const wxString name =
            CopyPicture(image->GetImage(), Html5TourFolder(tourFolder, "Images"), "");
        // An empty name from CopyPicture gives an empty url instead of the bare folder.
        element->AddAttribute("url", name.empty() ? name : "Images/" + name);
        element->AddChild(BuildActions(image->GetBehaviors()));
        node->AddChild(element);
    }
    return node;
}
