/*
 * Copies live drawings into plain records that no longer depend on the scene. Lines and stamps go
 * to separate lists, each in input order, so the order between a line and a stamp is not kept.
 * Other kinds of drawing, and null entries, are passed over.
 */
#include "world4/drawing/DrawingPicture.h"

#include "engine/core/Transform.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/drawing/StampDrawingHandlerW4.h"

namespace zefo {

Picture DrawingPicture::Of(const std::vector<DrawningHandlerW4*>& drawings) {
    Picture picture;
    for (const DrawningHandlerW4* drawing : drawings) {
        if (const auto* line = dynamic_cast<const LineDrawingHandlerW4*>(drawing)) {
            PictureLine record;
            for (const engine::Vector2 local : line->Points()) {
                const engine::Vector3 p =
                    line->transform()->TransformPoint({local.x, local.y, 0.0f});
                record.points.push_back({p.x, p.y});
            }
            // Two points joined back would only retrace the same segment, so closing needs at
            // least three: A, B, C becomes A, B, C, A.
            if (line->HasLoopForSharpLine() && record.points.size() > 2) {
                record.points.push_back(record.points.front());
            }
            record.color = line->Color();
            record.width = line->Width();
            record.filled = line->HasFilling();
            record.fillColor = line->FillingColor();
            picture.lines.push_back(std::move(record));
        } else if (const auto* stamp = dynamic_cast<const StampDrawingHandlerW4*>(drawing)) {
            const engine::Vector3 p = stamp->Position();
            picture.stamps.push_back(
                {stamp->StampReference(), {p.x, p.y}, stamp->Color(), stamp->Width()});
        }
    }
    return picture;
}

}  // namespace zefo
