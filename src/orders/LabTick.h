#pragma once

class frmFinal;

// Connects the laboratory catalog's tick (once, when the chart loads).
void ConnectLabTick(frmFinal& chart);
