#pragma once

void MakeCast();
