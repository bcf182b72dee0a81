#pragma once
// A spider chart of a player's abilities: one spoke per rating group, the
// centre 25 and the rim 110, with the group's name and mean at each spoke.
// A compared player is drawn as a second outline, and each spoke's name
// tells by how much the two differ.
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

namespace shell {

class RatingRadar : public QWidget {
  Q_OBJECT
 public:
  explicit RatingRadar(QWidget* parent = nullptr);

  // The spokes' names, and for each the ratings it is the mean of, shown
  // when the pointer rests near the spoke's name.
  void setSpokes(const QStringList& names, const QStringList& members);
  void setValues(const std::vector<std::optional<double>>& values);
  // Empty for no compared player.
  void setComparedValues(const std::vector<std::optional<double>>& values);
  QSize sizeHint() const override { return {300, 260}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Where the spokes end and their names stand, as last drawn.
  double radius() const;
  QPointF spokeEnd(int spoke, double radius) const;

  QStringList names_;
  QStringList members_;
  std::vector<std::optional<double>> values_;
  std::vector<std::optional<double>> compared_;
};

}  // namespace shell
