/*
 * Puts the cells around the boat into words.
 */
#pragma once

void ShowSurroundings();
/* Takes gs.surroundChar, leaves gs.surroundText. */
void DescribeMapChar();
