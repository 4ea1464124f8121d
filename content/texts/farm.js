// What the farm itself says: selling, buying and planting, and why something cannot be done.

export default {
  sell_item_confirm: 'می‌خواهی %s را به %d سکه بفروشی؟',
  animal_coop_full: '%s دیگر جا ندارد',
  buy_coin_for_shop_item_message: '%d سکه کم داری. با %d رنگین‌کمان، %d سکه می‌خری؟',
  buy_seed_message: 'بذر این محصول را نداری. می‌خواهی یکی بگیری؟',
  insufficient_resources: 'مواد لازم را نداری',
  silo_is_full: 'سیلو پر است',
  storage_is_full: 'انبار پر است',
};
