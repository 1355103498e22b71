/*
 * Opens the status window and returns once it has been closed.
 */
#pragma once

void ShowEquipmentStatus();
