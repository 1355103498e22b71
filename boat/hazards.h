#pragma once

void CheckHazards();
void CrunchEffect();
