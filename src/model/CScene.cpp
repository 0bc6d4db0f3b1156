#include "model/CScene.h"

#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"
#include "model/MyCryptoop.h"
#include "model/Singleton.h"
#include "model/ModelReading.h"
#include "model/XmlNode.h"
#include "prefs/Config.h"
#include "publish/PublishHelpers.h"

#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <vector>

namespace
{
const char* const SCENE_TYPE_TEXTS[] = {"Spherical", "Cylindrical", "Cubic", "Still Image"};

// The JPEG header bytes that the player expects scrambled.
constexpr size_t SCRAMBLED_HEAD = 100;
} // namespace

CScene::CScene()
{
    const Config* config = Singleton<Config>::Get();
    m_nRotateSpeed = config->Speed;
    m_strTransition = config->TransEffect;
    m_dPanInit = config->Pan;
    m_dTiltInit = config->Tilt;
    m_dFovInit = config->Fov;
    m_dFovMin = config->MinFov;
    m_dFovMax = config->MaxFov;
    m_strViewOption = "BestFit"; // stored as data: never translated
    m_nTransitionTimer = config->TransDura;
}

bool CScene::SetSceneName(const wxString& name)
{
    if (!CWidget::IsValidName(name))
        return false;
    m_strName = name;
    return true;
}

wxString CScene::GetSceneTypeAsString() const
{
    if (m_nSceneType < SCENE_SPHERICAL || m_nSceneType > SCENE_STILL_IMAGE)
        return SCENE_TYPE_TEXTS[SCENE_SPHERICAL];
    return SCENE_TYPE_TEXTS[m_nSceneType];
}

void CScene::SetSceneType(const wxString& text)
{
    m_nSceneType = SCENE_SPHERICAL;
    for (int type = SCENE_SPHERICAL; type <= SCENE_STILL_IMAGE; ++type)
    {
        if (text == SCENE_TYPE_TEXTS[type])
            m_nSceneType = static_cast<SceneType>(type);
    }
}

int CScene::CalNewWidth(int width)
{
    // A picture narrower than half a tile would otherwise round to nothing.
    return std::max(512, RoundSceneSide(width));
}

bool CScene::EncryptImg(const wxImage& image, const wxString& path)
{
    wxMemoryOutputStream encoded;
    if (!image.IsOk() || !image.SaveFile(encoded, wxBITMAP_TYPE_JPEG))
    {
        wxLogError(_("Cannot encode the scene picture for %s."), path);
        return false;
    }
    std::vector<unsigned char> data(encoded.GetSize());
    encoded.CopyTo(data.data(), data.size());
    const size_t head = std::min(SCRAMBLED_HEAD, data.size());
    std::vector<unsigned char> scrambled(head);
    MyCryptoop().TableReplaceCryptoop(data.data(), scrambled.data(), static_cast<int>(head));
    std::copy(scrambled.begin(), scrambled.end(), data.begin());

    wxFFile file(path, "wb");
    if (!file.IsOpened() || file.Write(data.data(), data.size()) != data.size() || !file.Close())
    {
        wxLogError(_("Cannot write the scene picture %s."), path);
        return false;
    }
    return true;
}

bool CScene::Read(const wxXmlNode* node)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        const wxString& name = child->GetName();
        if (name == L"Index")
            ReadInt(child, m_nIndex);
        else if (name == L"Name")
            wxParseNode(child, m_strName, wxEmptyString);
        else if (name == L"Image")
            wxParseNode(child, m_strImage, wxEmptyString);
        else if (name == L"RotateSpeed")
            ReadInt(child, m_nRotateSpeed);
        else if (name == L"SceneKind")
            SetSceneType(child->GetNodeContent());
        else if (name == L"Sound")
            wxParseNode(child, m_strSound, wxEmptyString);
        else if (name == L"IsLoop")
            wxParseNode(child, m_bLoop, true);
        else if (name == L"SceneTransition")
            wxParseNode(child, m_strTransition, wxEmptyString);
        else if (name == L"PanInit")
            wxParseNode(child, m_dPanInit, 0.0);
        else if (name == L"PanMin")
            wxParseNode(child, m_dPanMin, 0.0);
        else if (name == L"PanMax")
            wxParseNode(child, m_dPanMax, 0.0);
        else if (name == L"TiltInit")
            wxParseNode(child, m_dTiltInit, 0.0);
        else if (name == L"TiltMin")
            wxParseNode(child, m_dTiltMin, 0.0);
        else if (name == L"TiltMax")
            wxParseNode(child, m_dTiltMax, 0.0);
        else if (name == L"FovInit")
            wxParseNode(child, m_dFovInit, 0.0);
        else if (name == L"FovMin")
            wxParseNode(child, m_dFovMin, 0.0);
        else if (name == L"FovMax")
            wxParseNode(child, m_dFovMax, 0.0);
        else if (name == L"HorzlineAboveVertFov")
            wxParseNode(child, m_dHorzlineAboveVertFov, 0.0);
        else if (name == L"ViewOption")
            wxParseNode(child, m_strViewOption, wxEmptyString);
        else if (name == L"MapIndex")
            wxParseNode(child, m_strMapIndex, wxEmptyString);
        else if (name == L"PanFovType")
            wxParseNode(child, m_bPanFovType, true);
        else if (name == L"PartialAngel")
            ReadInt(child, m_nPartialAngle);
        else if (name == L"TransitionTimer")
            ReadInt(child, m_nTransitionTimer);
        else if (name == L"IsPlayBack")
            wxParseNode(child, m_bPlayBack, true);
        else if (name == L"HasRadarLinked")
            wxParseNode(child, m_bRadarLinked, true);
        else if (name == L"Component")
            m_pGraphDrawModel->Read(child);
    }
    return true;
}

bool CScene::Write(wxXmlNode* parent)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "Scene");
    node->AddChild(wxCreateNode("Index", m_nIndex));
    node->AddChild(wxCreateNode("Name", m_strName));
    node->AddChild(wxCreateNode("Image", m_strImage));
    node->AddChild(wxCreateNode("RotateSpeed", m_nRotateSpeed));
    node->AddChild(wxCreateNode("SceneKind", GetSceneTypeAsString()));
    node->AddChild(wxCreateNode("Sound", m_strSound));
    node->AddChild(wxCreateNode("IsLoop", m_bLoop));
    node->AddChild(wxCreateNode("SceneTransition", m_strTransition));
    node->AddChild(wxCreateNode("PanInit", m_dPanInit));
    node->AddChild(wxCreateNode("PanMin", m_dPanMin));
    node->AddChild(wxCreateNode("PanMax", m_dPanMax));
    node->AddChild(wxCreateNode("TiltInit", m_dTiltInit));
    node->AddChild(wxCreateNode("TiltMin", m_dTiltMin));
    node->AddChild(wxCreateNode("TiltMax", m_dTiltMax));
    node->AddChild(wxCreateNode("FovInit", m_dFovInit));
    node->AddChild(wxCreateNode("FovMin", m_dFovMin));
    node->AddChild(wxCreateNode("FovMax", m_dFovMax));
    node->AddChild(wxCreateNode("HorzlineAboveVertFov", m_dHorzlineAboveVertFov));
    node->AddChild(wxCreateNode("ViewOption", m_strViewOption));
    node->AddChild(wxCreateNode("MapIndex", m_strMapIndex));
    node->AddChild(wxCreateNode("PanFovType", m_bPanFovType));
    node->AddChild(wxCreateNode("PartialAngel", m_nPartialAngle));
    node->AddChild(wxCreateNode("TransitionTimer", m_nTransitionTimer));
    m_pGraphDrawModel->Write(node);
    node->AddChild(wxCreateNode("IsPlayBack", m_bPlayBack));
    node->AddChild(wxCreateNode("HasRadarLinked", m_bRadarLinked));
    parent->AddChild(node);
    return true;
}

// Placeholder until publishing lands: the tiles, the sound and the scene's element of the
// player configuration are written by the publisher.
bool CScene::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                    const wxString&, const wxSize&, SceneType)
{
    return true;
}
