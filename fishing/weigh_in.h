/*
 * Declares the weigh-in and day-results calls, which take no arguments and return no status.
 */
#pragma once

void WeighIn();
void ShowDayResults();
