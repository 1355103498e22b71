#pragma once

// Builds the DepthGrid from the LakeMap: seeds, shore, filling, smoothing.
void GenerateDepths();
