#pragma once

#include <QString>

// What start-up hands the drug and supply pickers (clsListDrugs,
// clsListGeneric): the drug picker is one or the other by the hospital's
// "by generic" setting, so it is held through this interface.
class ItemPicker {
 public:
  virtual ~ItemPicker() = default;

  // Takes the shared connection's connection string; True when ready.
  virtual bool InitConnection(const QString& connectionString) = 0;
  // False lists supplies, True drugs.
  bool DrugsORCSR = true;

  QString connectionString() const { return connectionString_; }

 protected:
  QString connectionString_;
};
