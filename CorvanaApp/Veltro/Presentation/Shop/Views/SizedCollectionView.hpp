#pragma once

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/View.hpp"

#include <memory>
#include <string>

namespace veltro {

// A plain view holding one collection view as wide as itself (else as what
// holds it, else the screen), as high as the subclass says for that width.
// The Shop tab's strips and grids stand on it.
class SizedCollectionView : public platform::View {
public:
    std::shared_ptr<platform::CollectionView> collectionView() const { return collectionView_; }

    // The address of a picture of the content server, query-encoded.
    static std::string pictureAddress(const std::string& imagePath);
    // Sizes the collection view to that width and lays its items out again.
    void fitToWidth(double width);

protected:
    explicit SizedCollectionView(platform::CollectionViewFlowLayout layout = {});

    // The collection view's height at that width (its items laid out for it).
    virtual double collectionHeight(double width) const = 0;
    // The items have their frames: what fills a cell follows it.
    virtual void itemsResized() {}
    // Its own width, else the room the window gives the scroll view it lies
    // in, else the width of what holds it, else the screen's.
    double availableWidth() const;

    double contentHeight(double width) const override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    std::shared_ptr<platform::CollectionView> collectionView_;
};

} // namespace veltro
