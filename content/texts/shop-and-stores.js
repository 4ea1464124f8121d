// The shop, the skip popup, the silo and the storage, the mine, new land and the specialty.

const paragraphs = (...lines) => lines.join('\n');

const upgradeHelp = [
  'پایین صفحه می‌بینی برای ارتقا چه لازم است و از هر کدام چقدر داری. هر ارتقا جای بیشتری به تو می‌دهد.',
  'اگر چیزی کم داری، دو بار روی رنگین‌کمان کنارش بزن تا کسری‌اش را بخری.',
];

export default {
  shop_title: 'فروشگاه',
  shop_help: paragraphs(
    'برای خرید، تصویر هر چیز را به سمت راست بکش و روی جای خالی مزرعه رها کن.',
    'تزئینات، ساختمان‌ها و دام‌ها هر کدام دکمه‌ای در پایین دارند. هر دام را روی جایگاه خودش رها کن.',
    'تعداد زمین‌ها و کارگاه‌ها و جایگاه‌های دام محدود است و با بالا رفتن سطح بیشتر می‌شود.',
  ),
  garden_cap: 'زمین',
  // Shelters share the workshops' cap, so the count on either kind of tile names both.
  factory_cap: 'کارگاه و جایگاه',

  skip_menu_title: 'نمی‌خواهی منتظر بمانی؟ رنگین‌کمان بده یا یک ویدیو ببین.',
  skip_menu_rainbow_button_label: 'پرداخت',
  skip_menu_video_button_label: 'دیدن ویدیو',
  no_video_ad: 'فعلاً ویدیویی آماده نیست',

  silo_title: 'سیلو',
  silo_help: paragraphs(
    'هر چه از زمین‌ها و درخت‌ها برداشت کنی در سیلو می‌ماند. سیلو که پر شود، دیگر نمی‌توانی برداشت کنی.',
    ...upgradeHelp,
  ),
  storage_title: 'انبار',
  storage_help: paragraphs(
    'فراورده‌های کارگاه‌ها و دام‌ها در انبار می‌ماند. انبار که پر شود، دیگر نمی‌توانی آن‌ها را جمع کنی.',
    ...upgradeHelp,
  ),
  storage_menu_upgrade_label: 'ارتقا',
  recieved_products_storage_button_lable: 'دریافتی‌ها',
  reputation_help: 'اعتبار با بالا رفتن سطح به دست می‌آید',
  stone_hlep: 'سنگ را از معدن استخراج کن',
  iron_help: 'آهن را از معدن استخراج کن',
  gold_help: 'طلا را از معدن استخراج کن',

  resource_name_gold: 'طلا',
  resource_name_stone: 'سنگ',
  resource_name_iron: 'آهن',

  buy_field_extention_button_label: 'خرید زمین',

  specialty_menu_title: 'تخصص',
  specialty_help: paragraphs(
    'روی یکی از محصول‌ها بزن تا تخصص مزرعه‌ات شود. هر وقت بخواهی می‌توانی آن را عوض کنی.',
    'هر بار که محصول تخصصی‌ات را جمع کنی، تجربه‌ی آن بیشتر و تجربه‌ی محصول‌های دیگر کمی کمتر می‌شود.',
    'عدد روی ستاره، سطح محصول است. محصولی که سطح بالاتری دارد در بازار گران‌تر فروش می‌رود.',
  ),
};
