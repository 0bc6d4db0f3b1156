/*
 * Supplies wxWidgets with a CAppConnection for the client end's conversation.
 */
#include "app/CAppClient.h"

#include "app/CAppConnection.h"

wxConnectionBase* CAppClient::OnMakeConnection()
{
    return new CAppConnection;
}
