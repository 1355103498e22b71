#pragma once

void ShowContourMap();
