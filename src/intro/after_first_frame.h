#pragma once
// Start-up work the candidate need not wait for: it runs once the first frame of whichever
// watched window draws first is on screen, so it never delays that frame.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace intro {

class AfterFirstFrame : public QObject {
  public:
    explicit AfterFirstFrame(std::function<void()> work) : work_(std::move(work)) {}

    void watch(QWidget* window);
    bool queued() const { return queued_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> work_;
    std::vector<QPointer<QWidget>> windows_;
    bool queued_ = false;
};

} // namespace intro
