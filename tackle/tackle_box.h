/*
 * Runs the tackle-box lists, each opening the next: drawers, baits, colours.
 */
#pragma once

void ShowTackleBox();
void ShowBaitList();
void ShowColourList();
