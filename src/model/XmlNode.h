#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxXmlNode;

// One value per child element, formatted the same way in every file the program writes.
// Each writer returns a new parentless element that the caller adds to a parent or deletes.
wxXmlNode* wxCreateNode(const wxString& name, const wxString& value);
wxXmlNode* wxCreateNode(const wxString& name, const wchar_t* value);
wxXmlNode* wxCreateNode(const wxString& name, const int& value);
wxXmlNode* wxCreateNode(const wxString& name, const double& value);
wxXmlNode* wxCreateNode(const wxString& name, bool value);
// Text form "alpha,red,green,blue", or children Red, Green, Blue, Alpha. The null colour
// is written as four zeros.
wxXmlNode* wxCreateNode(const wxString& name, const wxColour& colour, bool asText);
// Text form "x,y,width,height", or children X, Y, Width, Height.
wxXmlNode* wxCreateNode(const wxString& name, const wxRect& rect, bool asText);
wxXmlNode* wxCreateNode(const wxString& name, const wxRect& rect);
wxXmlNode* wxCreateNode(const wxString& name, double a, double b, double c, double d);
wxXmlNode* wxCreateNode(const wxString& name, double a, double b, double c, double d,
                        wxString s, double e, double f, double g);

// Readers fall back to the default when the element's content does not parse.
void wxParseNode(wxXmlNode* node, wxString& out, wxString def);
bool wxParseNode(wxXmlNode* node, long& out, long def);
void wxParseNode(wxXmlNode* node, double& out, double def);
void wxParseNode(wxXmlNode* node, bool& out, bool def);
void wxParseNode(wxXmlNode* node, wxColour& out, wxColour def);
void wxParseNode(wxXmlNode* node, wxRect& out, wxRect def);

// The text of `node`'s first child element `name`; empty when there is none.
wxString ChildText(const wxXmlNode* node, const wxString& name);
// Gives `node`'s first child element `name` the text `value`, adding the child when it is
// missing.
void SetChildText(wxXmlNode* node, const wxString& name, const wxString& value);
// Appends the text of every text and CDATA node below `node`, in document order.
void CollectTexts(const wxXmlNode* node, wxArrayString& texts);
