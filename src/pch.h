// Precompiled toolkit and standard headers shared by every unit.
#pragma once

#include <wx/wxprec.h>
#ifndef WX_PRECOMP
#include <wx/wx.h>
#endif
#include <wx/xml/xml.h>
#include <wx/filename.h>
#include <wx/cmdproc.h>
#include <wx/image.h>
#include <wx/dcmemory.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
