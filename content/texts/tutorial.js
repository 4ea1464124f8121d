// The tutorial, in the grandmother's voice. Keep a hint to two lines of some thirty letters, a lesson to three.
export default {
  tutorial_got_it_button_label: 'فهمیدم',

  tutorial_select_garden_message: 'بیا با هم شروع کنیم ننه! روی این زمین خالی بزن تا گندم بکاریم.',
  tutorial_how_to_plant_one_crop: 'گندم را بگیر و بی آنکه رهایش کنی، تا روی زمینِ وسط حلقه بکش.',
  tutorial_select_growing_crop: 'آفرین، جوانه زد! رویش بزن ببینیم کی می‌رسد.',
  tutorial_consume_rainbow_for_crop_grow_skip: 'با رنگین‌کمان، گندم همین حالا می‌رسد. روی این دکمه بزن.',
  tutorial_confirm_consume_rainbow_on_crop: 'حالا زود یک بار دیگر بزن!',
  tutorial_open_first_crop_harvest_menu: 'به‌به، چه خوشه‌هایی! روی گندم بزن تا درو کنیم.',
  tutorial_how_to_harvest_one_crop: 'داس را بگیر و بی آنکه رهایش کنی، روی گندمِ رسیده بکش.',

  tutorial_open_quest_menu_for_first_time: 'کدخدا منتظر گندم است. روی دهیاری بزن تا سفارش‌ها را ببینی.',
  tutorial_submit_first_quest: 'گندمش حاضر است. بزن و تحویل بده!',
  tutorial_open_quest_menu_for_second_time: 'سفارش تازه رسیده! باز سری به دهیاری بزن.',
  tutrial_how_to_submit_quests_message: 'این یکی نان هم می‌خواهد و هنوز نداریم. هر جا خواستی بزن تا دست به کار شویم.',

  tutrial_select_garden_for_six_wheats_message: 'اول هر شش زمین را گندم بکاریم. روی این زمین بزن.',
  tutorial_how_to_plant_six_crops: 'گندم را اول روی زمینِ وسط حلقه بکش و بی آنکه رهایش کنی، از روی همه‌ی زمین‌های خالی رد شو.',

  tutorial_open_shop_menu_for_bakery: 'تا گندم‌ها برسند، یک نانوایی بسازیم. فروشگاه را باز کن.',
  tutorial_buy_bakery_message: 'نانوایی را به راست بکش و روی یک جای خالی در مزرعه رها کن.',
  tutorial_select_bakery_to_skip_time: 'بنّاها دست به کار شدند. رویش بزن ببینیم چقدر مانده.',
  tutorial_consume_rainbow_for_bakery_build_time_skip: 'دو بار پشت هم روی رنگین‌کمان بزن تا همین حالا ساخته شود.',
  tutorial_claim_bakery: 'مبارک باشد! رویش بزن تا افتتاحش کنیم.',
  tutorial_open_bakery_menu: 'تنور داغ است. یک بار دیگر روی نانوایی بزن.',
  tutorial_how_to_start_fatory_production: 'نان را بگیر و پایین بکش تا توی صف پخت بیفتد. گندمش از سیلو برداشته می‌شود.',
  tutorial_start_bakery_production: 'نان را بگیر و تا خانه‌های خالیِ پایین بکش.',
  tutorial_skip_bakery_production_time: 'دو بار پشت هم روی نان بزن تا زودتر بپزد.',
  tutorial_claim_bakery_product: 'چه بویی راه انداختی! روی نانوایی بزن و نان را بردار.',

  tutorial_wait_for_six_wheats_ready: 'گندم‌ها دارند قد می‌کشند. چند لحظه صبر کن ننه، الان می‌رسند.',
  tutorial_select_garden_for_six_harvest: 'گندم‌ها طلایی شدند! روی این زمین بزن.',
  tutorial_how_to_harvest_six_crops: 'داس را اول روی همان زمینی که زدی بکش و بی آنکه رهایش کنی، از روی همه‌ی گندم‌ها رد شو.',
  tutorial_open_quest_menu_for_third_time: 'هم نان داریم هم گندم. برویم دهیاری!',
  tutorial_submit_second_quest: 'تحویل بده و مزدت را بگیر!',

  tutorial_open_shop_menu_for_chicken_coop: 'مرغ اول لانه می‌خواهد. فروشگاه را باز کن.',
  tutorial_select_animal_tab_in_shop_menu: 'مرغدانی در بخش حیوانات است. اینجا بزن.',
  tutorial_buy_chicken_coop: 'مرغدانی را به راست بکش و پشت دهیاری، جایی که قرمز نشود رها کن.',
  tutorial_open_shop_menu_for_chicken: 'چه لانه‌ی قشنگی! برگرد به فروشگاه تا یک مرغ بخریم.',
  tutorial_buy_chicken: 'مرغ را به راست بکش و توی مرغدانی رها کن.',

  tutorial_open_shop_menu_for_food_factory: 'طفلکی گرسنه است! دان مرغ را آسیاب می‌سازد. فروشگاه را باز کن.',
  tutorial_buy_food_factory: 'آسیاب را به راست بکش و جایی که قرمز نشود رها کن.',
  tutorial_select_food_factory_to_skip_time: 'این را دیگر بلدی! روی ساختمان نیمه‌کاره بزن.',
  tutorial_consume_rainbow_for_food_factory_build_time_skip: 'دو بار پشت هم روی رنگین‌کمان بزن تا کار تمام شود.',
  tutorial_claim_food_factory: 'این هم از آسیاب! بزن تا افتتاحش کنیم.',
  tutorial_open_food_factory_menu: 'یک بار دیگر رویش بزن تا دان درست کنیم.',
  tutorial_start_food_factory_production: 'دان مرغ را بگیر و مثل نان پایین بکش.',
  tutorial_skip_food_factory_production_time: 'دو بار پشت هم روی دان بزن تا زودتر آماده شود.',
  tutorial_claim_food_factory_product: 'دان حاضر شد. روی آسیاب بزن و برش دار.',

  tutorial_select_chicken_coop: 'خانم‌مرغه چشم‌به‌راه است. روی مرغدانی بزن.',
  tutorial_how_to_feed_animal: 'دان را بگیر و روی مرغ بکش. مرغ که سیر شود، برایت تخم می‌گذارد.',
  tutorial_drag_to_feed_animal: 'دان را روی مرغ بکش. از این به بعد مزرعه دست خودت، عزیز دلم!',
};
