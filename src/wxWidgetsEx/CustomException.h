#pragma once

#include <stdexcept>
#include <string>

// Thrown to abandon a publishing run; `what()` gives the message.
class CustomException : public std::logic_error
{
public:
    enum ErrorCode
    {
        ERROR_USER_CANCELLED = 1,
        // A step that cannot go on; the message (UTF-8) is shown to the user.
        ERROR_PUBLISH_FAILED = 2
    };

    CustomException(ErrorCode code, const std::string& message);
    CustomException(ErrorCode code, const std::string& message, const std::string& second,
                    const std::string& third);
    ~CustomException() override;

    ErrorCode GetCode() const { return m_nCode; }
    const std::string& GetMessage() const { return m_strMessage; }
    const std::string& GetSecond() const { return m_strSecond; }
    const std::string& GetThird() const { return m_strThird; }

private:
    ErrorCode m_nCode;
    std::string m_strMessage;
    std::string m_strSecond;
    std::string m_strThird;
};
