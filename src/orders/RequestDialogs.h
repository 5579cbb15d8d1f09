#pragma once

#include <QString>
#include <functional>

// The doctor who requests the orders of one save; code "0" is a doctor
// named by hand. Empty: none was named.
struct RequestingDoctor {
  QString code;
  QString name;
};

// The request windows' two questions that the orders ask: the requesting
// doctor before a save, and whether to send the orders not yet sent. The
// request windows install them at start-up (app/LaterWindows.cpp); until
// then no doctor is named and the orders are not sent.
using RequestingDoctorDialog = std::function<RequestingDoctor()>;
void setRequestingDoctorDialog(RequestingDoctorDialog dialog);
RequestingDoctor AskRequestingDoctor();

using SendOrdersQuestion = std::function<bool()>;
void setSendOrdersQuestion(SendOrdersQuestion question);
// True: the nurse answered YES, send them.
bool AskToSendOrders();
