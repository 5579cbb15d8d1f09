#pragma once

// Fills the chart's hooks that the orders build: the orders page, the
// re-initialisation of the orders tab, the connection of its lists and buttons, the department
// request gate and the central-supply door.
void installOrderHooks();
