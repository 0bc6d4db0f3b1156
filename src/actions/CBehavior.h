#pragma once

#include "model/qmObject.h"

#include <memory>
#include <variant>
#include <vector>

// The viewer an action drives. Values other than the two are kept as they are.
enum TargetViewer : int
{
    TARGET_SCENE_VIEWER = 0,
    TARGET_MAP_VIEWER = 1
};

// What the published tour does when the visitor uses a widget: one element of the
// project file, one call of the player. The category, name and description are display
// texts in the interface language; the file stores none of them.
class CBehavior : public qmObject
{
public:
    CBehavior();
    ~CBehavior() override;

    // A copy of the same class carrying every field; the caller owns it.
    virtual std::unique_ptr<CBehavior> Clone() const = 0;

    // Reads the keys of Fields() from the element's children; a later duplicate wins,
    // a missing key leaves its field as it was.
    bool Read(const wxXmlNode* element) override;

    // Same class, name, Index and stored form. The category and the description are
    // display texts that the file does not keep.
    bool operator==(const CBehavior& other) const;
    bool operator!=(const CBehavior& other) const { return !(*this == other); }

    int Index = 0;
    wxString Category;
    wxString ActionName;
    wxString Description;

    // A text argument of a player call: "\", ",", "(" and ")" get a "\" before them, so
    // the text can neither split nor end the call.
    static wxString CallArg(const wxString& text);

protected:
    CBehavior(const CBehavior& other);

    // Choices stored as their English catalogue text, whatever the interface language.
    using LabelSet = std::vector<const char*>;

    // One stored key and the member that holds it.
    struct Field
    {
        Field(const char* key, int& value) : m_pszKey(key), m_value(&value) {}
        Field(const char* key, bool& value) : m_pszKey(key), m_value(&value) {}
        Field(const char* key, wxString& value, const LabelSet* labels = nullptr)
            : m_pszKey(key), m_value(&value), m_pLabels(labels)
        {
        }

        const char* m_pszKey;
        std::variant<int*, bool*, wxString*> m_value;
        const LabelSet* m_pLabels = nullptr; // the text is one of these choices
    };

    // The keys in the order they are written; "Index" alone unless a class has more.
    virtual std::vector<Field> Fields();

    // Appends the element `name` with one child per field to `parent` and returns it, so
    // a class can add keys of its own form; null without a parent.
    wxXmlNode* WriteElement(wxXmlNode* parent, const wxString& name);
    // Appends one `element` ("action" or "overAction") holding `call` to `parent`.
    static bool AddCall(wxXmlNode* parent, const wxString& call,
                        const wxString& element = "action");
    // The English label that `text` is, in English or in the interface language of the
    // moment; `text` itself when it is none of the labels.
    static wxString StoredLabel(const wxString& text, const LabelSet& labels);
    // "true" or "yes" and "false" or "no" in any case; anything else reads as true.
    static bool ParseFlag(const wxString& text);
    // A signed decimal; what does not parse reads as 0.
    static int ParseNumber(const wxString& text);

private:
    wxString StoredForm() const;
};

// A widget's actions in list order, owned.
using CBehaviorArray = std::vector<std::unique_ptr<CBehavior>>;
