#pragma once

// A process-wide object created on first use.
template <class T>
class Singleton
{
public:
    static T* Get()
    {
        if (!m_pInstance)
            m_pInstance = new T();
        return m_pInstance;
    }

    static void Free()
    {
        delete m_pInstance;
        m_pInstance = nullptr;
    }

private:
    static inline T* m_pInstance = nullptr;
};
