/*
 * Keeps the two request questions in function-local statics, installed by the setters. Each Ask
 * call runs the installed function; with none installed it answers an empty doctor, or false so
 * nothing is sent.
 */
#include "orders/RequestDialogs.h"

namespace {

RequestingDoctorDialog& doctorDialog() {
  static RequestingDoctorDialog dialog;
  return dialog;
}

SendOrdersQuestion& sendQuestion() {
  static SendOrdersQuestion question;
  return question;
}

}  // namespace

void setRequestingDoctorDialog(RequestingDoctorDialog dialog) {
  doctorDialog() = std::move(dialog);
}

RequestingDoctor AskRequestingDoctor() {
  return doctorDialog() ? doctorDialog()() : RequestingDoctor{};
}

void setSendOrdersQuestion(SendOrdersQuestion question) {
  sendQuestion() = std::move(question);
}

bool AskToSendOrders() {
  return sendQuestion() && sendQuestion()();
}
