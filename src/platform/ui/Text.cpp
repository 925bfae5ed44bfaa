/*
 * Converts a label from canvas units to window pixels and queues it as one text draw, or nothing
 * when the string is empty.
 */
#include "platform/ui/Text.h"

#include <cmath>

namespace engine {

void Text::DrawWidget(const WidgetFrame& frame, DrawList& list) {
  if (text_.empty()) return;
  const float k = frame.canvasScale;
  const ScreenRect r = frame.layout.ToScreen(k, frame.screenHeight);
  Color fill = Tinted(color, frame.tint);
  // The widget's own scale travels separately from the font size, as a magnitude. Outline and
  // shadow take only the tint's alpha, so they fade with a disabled button but keep their hue.
  list.Add(TextDraw{.text = text_,
                    .rectMin = r.min,
                    .rectSize = r.size,
                    .fontPixels = fontSize * k,
                    .scale = std::fabs(frame.layout.scale.y),
                    .align = alignment,
                    .color = fill,
                    .outlinePixels = outlineWidth * k,
                    .outlineColor = outlineColor.WithAlpha(outlineColor.a * frame.tint.a),
                    .shadowOffset = shadowOffset * k,
                    .shadowColor = shadowColor.WithAlpha(shadowColor.a * frame.tint.a),
                    .sortingOrder = frame.sortingOrder});
}

}  // namespace engine
