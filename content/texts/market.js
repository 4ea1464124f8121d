// The market, the shops for rainbow and coins, and the special offer.

export default {
  market_menu_title: 'بازار',
  market_menu_sell_tab_title: 'فروش',
  market_menu_buy_tab_title: 'خرید',
  market_menu_price_lable: 'قیمت',
  market_menu_count_lable: 'تعداد',
  market_menu_bought_lable: 'فروش رفت',
  market_menu_sold_lable: 'تمام شد',
  market_is_not_unlocked: 'بازار در سطح %d باز می‌شود',
  market_help: [
    'در بخش فروش روی یک قفسه‌ی خالی بزن، محصول و تعداد و قیمتش را انتخاب کن و آن را برای فروش بگذار.',
    'وقتی محصولت فروش رفت، رویش بزن و سکه‌هایش را بردار. هر قفسه بعد از فروش کمی استراحت می‌کند.',
    'با رنگین‌کمان می‌توانی استراحت را رد کنی یا قفسه‌ی تازه بخری.',
    'در بخش خرید آگهی‌های دیگران را می‌بینی. روی قیمت بزن تا به غرفه‌ی فروشنده بروی. آنچه می‌خری به دریافتی‌ها می‌رود.',
    'روی نام فروشنده بزن تا به مزرعه‌اش سر بزنی یا با او دوست شوی.',
  ].join('\n'),
  social_menu_products_tab_title: 'دریافتی‌ها',
  not_enough_coin: 'سکه‌ی کافی نداری',
  secondary_storage_is_full: 'جای دریافتی‌ها پر است',

  add_friend_label: 'دوست شو',
  player_is_already_friend: 'او از قبل دوست توست',
  player_added_to_friends: 'به دوستانت اضافه شد',

  rainbow_shop_title: 'خرید رنگین‌کمان',
  coin_shop_title: 'خرید سکه',
  buy_coin_with_rainbow_message: 'می‌خواهی %d رنگین‌کمان بدهی و %d سکه بگیری؟',
  toman: ' تومان', // follows the price directly
  buy: 'خرید',
  special_offer_title: 'پیشنهاد ویژه',
  special_offer_sale: 'حراج',
};
