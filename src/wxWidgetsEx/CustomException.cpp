/*
 * Carries an error code with up to three texts; the message goes to the base class for `what()`
 * and to m_strMessage, and the shorter constructor leaves the other two empty.
 */
#include "wxWidgetsEx/CustomException.h"

CustomException::CustomException(ErrorCode code, const std::string& message)
    : std::logic_error(message), m_nCode(code), m_strMessage(message)
{
}

CustomException::CustomException(ErrorCode code, const std::string& message,
                                 const std::string& second, const std::string& third)
    : std::logic_error(message), m_nCode(code), m_strMessage(message), m_strSecond(second),
      m_strThird(third)
{
}

CustomException::~CustomException() = default;
