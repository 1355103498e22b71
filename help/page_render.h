// The page renderer of the help window.
#pragma once

// Draws gs.pageLines as one paragraph, fully justified in lines `width` - 2 x `left` pixels
// wide, from `left`, with `gap` pixels between the lines.
void RenderPage(int width, int left, int gap);
