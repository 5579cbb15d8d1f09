#pragma once

#include <QString>

class frmFinal;

// The chart's request-status tab: how the admission's requests stand in the
// departments, and the cancellation of one still waiting.

// Reloads the three request lists (grid 0 revoked, grid 1 waiting, grid 2
// processed) and the clinical-assessment list for the chart's admission.
// Errors reach the caller; the lists keep what was loaded before.
void Get_CanPenProc(frmFinal& chart);
// Reloads the waiting list alone; row 1, column 1 is then blank when
// nothing waits.
void Reload_PendingRequests(frmFinal& chart);
// A double click on list `index`: the waiting list (1) cancels the request
// of its current row; any other list only reloads the lists. Shows its own
// messages, errors included.
void mshflexProcessed_DblClick(frmFinal& chart, int index);
// True, after its message, when the request may not be cancelled: another
// station made it (unless the ward allows room transfers with pending
// requests), or it was revoked or processed. Errors reach the caller.
bool CheckRequestRevoked(const QString& requestNum);
// After the header load: the laboratory, X-ray and ultrasound catalogs
// follow the admission's cash-basis flags, and a department not on cash
// basis has its search button enabled.
void Set_CashBasisFlags(frmFinal& chart);
// Connects the lists' double clicks (once, when the chart loads).
void ConnectRequestStatus(frmFinal& chart);
